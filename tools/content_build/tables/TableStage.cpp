/*
 * Adds a build job for each table sheet, which checks the CSV against its schema and writes the
 * rows as a table file under the assets. Sheets found on disk and tables known to the game are
 * joined first, so a mismatch on either side still gets a job.
 */
#include "content_build/tables/TableStage.h"

#include "content_build/ContentBuilder.h"
#include "content_build/tables/Sheet.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/Files.h"
#include "game/tables/AllTables.h"
#include "game/tables/format/TableFile.h"

namespace velmora {

void AddTableJobs(ContentBuilder& builder) {
    const auto folder = builder.Content() / "tables";

    std::map<std::filesystem::path, std::optional<TableSchema>> sheets;
    // Enters the file with no schema. The next loop fills in those that have a table, and one left
    // empty fails when its job runs.
    for (const auto& file : Files::Find(folder, ".csv")) sheets[file];
    ForEachTable([&]<class Table>(std::type_identity<Table>) {
        sheets[folder / (Table::FileName() + ".csv")] = Table::Schema();
    });

    for (const auto& sheet : sheets) {
        // Copies what it needs, because `sheets` is gone once this function returns.
        const auto run = [file = sheet.first, schema = sheet.second, assets = builder.Assets()] {
            if (!schema) throw std::runtime_error(file.string() + ":1: no table has this name");
            const auto rows = ReadSheet(Files::Read(file), file.string(), *schema);
            const auto output = assets / TableFile::PathOf(*schema);
            Files::Write(output, TableFile::Write(rows, *schema, BuildSettings::TablePassword));
            return std::vector{output};
        };
        builder.Add({sheet.first.lexically_relative(builder.Content()), {sheet.first}, run});
    }
}

} // namespace velmora
