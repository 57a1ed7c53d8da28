#include "content_build/tables/Sheet.h"

#include "game/tables/BuffTable.h"
#include "support/Test.h"

namespace velmora {
namespace {

using namespace std::string_literals;

using SheetTest = Test;

const std::string Head = "Buffs\n"
                         "Id,BuffType,IconPath,BuffAmount,DurationSec,TimeType\n"
                         "string,BuffType,string,float,double,TimeType\n"
                         "UniqueKey\n";

std::vector<CellRow> Read(const std::string& text) {
    return ReadSheet(text, "Buff.csv", BuffTable::Schema());
}

TEST_F(SheetTest, ReadsWhatEditorsAndSpreadsheetsWrite) {
    // Covers a byte order mark, both kinds of line end, a blank line and a last row without a line
    // end. Enum cells come back as numbers: CashPerHour is 1, SpeedBoost 0.
    EXPECT_EQ(Read("\xEF\xBB\xBF" + Head +
                   "\r\n a , CashPerHour,\"x, \"\"y\"\"\",1.5,-2,SessionTime\r\nb,SpeedBoost,1\\n2,0,1e3,RealTime"),
              (std::vector<CellRow>{{"a"s, 1, "x, \"y\""s, 1.5F, -2.0, 1}, {"b"s, 0, "1\n2"s, 0.0F, 1000.0, 0}}));
}

TEST_F(SheetTest, AFaultGivesItsLineAndColumn) {
    const std::string good = "a,SpeedBoost,\"two\nlines\",1,1,RealTime\n\n";
    const std::pair<std::string, const char*> cases[] = {
        {Head + good + "b,Speed,,1,1,RealTime",
         "Buff.csv:8: column 2 (BuffType): \"Speed\" is not a member of BuffType (SpeedBoost,"},
        {Head + "b,SpeedBoost,,1x,,RealTime",
         ":5: column 4 (BuffAmount): \"1x\" is not a number of type float\nBuff.csv:5: column 5"},
        {Head + "b,SpeedBoost,,nan,1,RealTime", ":5: column 4"},
        {Head + "b,SpeedBoost,,1e99,1,RealTime", ":5: column 4"},
        {Head + good + good, ":8: column 1 (Id): the key \"a\" is also on line 5"},
        {Head + ",SpeedBoost,,1,1,RealTime", ":5: column 1 (Id): the key is empty"},
        {Head + "b,SpeedBoost,x,y,1,1,RealTime", ":5: the row has 7 cells"},
        {Head + "b,SpeedBoost,say \"hi\",1,1,RealTime", ":5: column 3: a quote"},
        {Head + "b,\"never closed\n\n", ":5: column 2: a quote"},
        {"Buffs\nId,Kind\nstring\nUniqueKey", ":2: column 2 (BuffType): expected \"BuffType\", found \"Kind\""},
        {"", ":1: a sheet begins with four lines"},
    };
    // The case with 1x expects two faults in one message, so reading must go on after the first
    // bad cell.
    for (const auto& sheet : cases)
        EXPECT_THAT([&] { Read(sheet.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(sheet.second)));
}

} // namespace
} // namespace velmora
