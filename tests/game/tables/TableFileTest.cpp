/*
 * Tests the encrypted table files: a serialized list of rows inside an AES envelope. Read decrypts
 * and parses, while ReadPayload only parses, so streams spelled out by hand can go straight to the
 * parser. Bytes, List and OneRow build such streams from the outside in. A file and a command from
 * elsewhere check that the format agrees with other programs, and the last two tests demand a
 * TableError for anything damaged or malformed.
 */
#include "game/tables/format/TableFile.h"
#include "engine/core/Files.h"
#include "game/tables/AllTables.h"
#include "game/tables/format/CryptoAES.h"
#include "game/tables/format/Nrbf.h"
#include "support/Test.h"

namespace velmora {
namespace {

using namespace std::string_literals;
using Nrbf::Kind;
using Nrbf::Primitive;
using Nrbf::Record;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr char SamplePassword[] = "sample-tables1";
// Serves as a count that no stream here can back with data, and as the largest cell in the round
// trip.
constexpr int Huge = std::numeric_limits<int>::max();

/// Spells out a stream: numbers as they are, texts with their length in front.
template <class... Values>
std::string Bytes(const Values&... values) {
    std::string bytes;
    // The C++ type sets the width: an int takes four bytes, a char or a one byte enum takes one. A
    // literal drops its closing zero and gets a single length byte, so "Gem" becomes 3 and its
    // letters. That byte suffices only below 128 characters.
    const auto put = [&]<class T>(const T& value) {
        if constexpr (std::is_array_v<T>)
            bytes += static_cast<char>(sizeof(T) - 1) + std::string(value);
        else
            bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
    };
    (put(values), ...);
    return bytes;
}

// The first 1 is the id of the root object, the id that List gives to its own record.
const std::string Header = Bytes(Record::Header, 1, -1, 1, 0);
const std::string End = Bytes(Record::End);

/// The root list, whose array has the id 2.
std::string List(int size, int itemsId = 2) {
    // The list names its array only by id, and its size is written apart from the array's length.
    // Tests can thus make the two disagree or point the reference at the wrong object.
    return Header + Bytes(Record::SystemClassWithMembers, 1, "System.Collections.Generic.List`1[[T]]", 3, "_items",
                          "_size", "_version", Record::Reference, itemsId, size, 0);
}

/// An area row with the id 3, up to its three cells.
const std::string AreaRowHead =
    Bytes(Record::ClassWithMembers, 3, "DataTables.AreaTable+Data", 3, "Id", "StageId", "AreaId", 99);

// The text becomes the only element of array 2. Ids 1 and 2 are taken, so records inside it start
// at 3.
std::string OneRow(const std::string& row) {
    return List(1) + Bytes(Record::ObjectArray, 2, 1) + row + End;
}

class TableFileTest : public Test {
protected:
    const std::string sample = Files::Read(SourceFolder() / "tests/data/tables/Reward");
    // The second amount does not fit into 32 bits, and the last id takes three bytes for each
    // character in UTF-8, so its length in bytes differs from its length in letters.
    const std::vector<CellRow> sampleRows{{"Gem"s, 0, "Gem"s, std::int64_t{5}},
                                          {"Exp_Big"s, 3, ""s, std::int64_t{5'000'000'000}},
                                          {"선물"s, 0, "Gem"s, std::int64_t{1}}};
};

TEST_F(TableFileTest, ReadsAFileOfAnotherWriter) {
    EXPECT_EQ(TableFile::Read(sample, RewardTable::Schema(), SamplePassword), sampleRows);
}

TEST_F(TableFileTest, DescribesTheListAndTheRowsAsAnotherWriterDoes) {
    const std::string theirs = CryptoAES::Decrypt(sample, EncryptUtil::GetMD5Hash(SamplePassword));
    const std::string ours = TableFile::WritePayload(sampleRows, RewardTable::Schema());
    // Cuts from the start of the first text to the end of the last. An empty first text is found
    // at 0 and so means the beginning.
    const auto between = [](const std::string& payload, const std::string& first, const std::string& last) {
        const std::size_t begin = payload.find(first);
        return payload.substr(begin, payload.find(last, begin) + last.size() - begin);
    };
    // The reference to array 2 and the size 3. The comparison ends there, before the list's
    // version, which may differ between writers.
    const std::string listEnd = Bytes(Record::Reference, 2, 3);
    const std::string enumColumn = Bytes(Kind::Primitive, "ItemType");
    EXPECT_EQ(between(ours, "", listEnd), between(theirs, "", listEnd));
    EXPECT_EQ(between(ours, "DataTables", enumColumn), between(theirs, "DataTables", enumColumn));
}

TEST_F(TableFileTest, TheOpensslCommandMakesTheSameCiphertext) {
    // The 32 characters themselves are the key of 256 bits, not the 16 bytes that they spell. So
    // hex writes the character "5" as 35, and the vector is the first 16 characters.
    const std::string key = "5f933566e6a228758725650790720349"; // The MD5 of "password".
    const auto hex = [](const std::string& text) { return fmt::format("{:02x}", fmt::join(text, "")); };
    Files::Write(TempFolder() / "plain", TableFile::WritePayload(sampleRows, RewardTable::Schema()));
    const auto command = fmt::format("openssl enc -aes-256-cbc -K {0} -iv {1} -in '{2}/plain' -out '{2}/encrypted'",
                                     hex(key), hex(key.substr(0, 16)), TempFolder().string());
    // Without the command's output there is nothing to compare, so the test stops here.
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(TableFile::Write(sampleRows, RewardTable::Schema(), "password"), Files::Read(TempFolder() / "encrypted"));
}

TEST_F(TableFileTest, EveryColumnTypeSurvivesARoundTrip) {
    // The same enum stands in the first and the last column, so its type is described twice within
    // one class.
    const TableSchema schema{"Mixed",
                             {ColumnOf<ItemType>("A"), ColumnOf<std::string>("B"), ColumnOf<int>("C"),
                              ColumnOf<std::int64_t>("D"), ColumnOf<float>("E"), ColumnOf<double>("F"),
                              ColumnOf<bool>("G"), ColumnOf<ItemType>("H")}};
    // The lengths 20,000 and 128 need three and two length bytes, as each byte carries seven bits.
    // The other cells go to large, negative and fractional values.
    const std::vector<CellRow> rows{{6, std::string(20'000, 'x'), -7, std::int64_t{1} << 60, 0.1F, 0.1, true, 1},
                                    {0, std::string(128, 'y'), Huge, std::int64_t{0}, -2.5F, 1e300, false, 2}};
    EXPECT_EQ(TableFile::Read(TableFile::Write(rows, schema, "p"), schema, "p"), rows);
    EXPECT_TRUE(TableFile::Read(TableFile::Write({}, schema, "p"), schema, "p").empty());
}

// The list counts 4 places: a null, a text, the row and a null. The second reference to the row
// lies in the fifth place, past the size, and must not give a second row. Five places and a run of
// Huge - 5 nulls fill the array exactly, so the reader cannot reserve memory by its length. The
// text with id 5 comes after both references to it.
TEST_F(TableFileTest, AcceptsOtherEncodingsOfTheGraph) {
    // The columns are reordered, boxed and mixed with strangers, and the array has a general record and spare places.
    const std::string payload =
        List(4) + Bytes(Record::Array, 2, Nrbf::ArrayShape::Single, 1, Huge, Kind::Object) +
        Bytes(Record::Null, Record::String, 8, "not a row", Record::Library, 99, "Game") +
        Bytes(Record::ClassWithMembersAndTypes, 3, "DataTables.UnitTable+Data", 8, "Level", "Letter", "Numbers", "Id",
              "StageId", "UnitId", "UnitCategory", "Money") +
        Bytes(Kind::Object, Kind::Primitive, Kind::PrimitiveArray, Kind::String, Kind::String, Kind::String,
              Kind::String, Kind::Primitive, Primitive::Char, Primitive::Int16, Primitive::Decimal, 99) +
        Bytes(Record::TypedPrimitive, Primitive::Int32, 3) + "선" +
        Bytes(Record::PrimitiveArray, 4, 2, Primitive::Int16, 0, Record::Reference, 5, Record::ShortNullRun, '\2',
              Record::Reference, 5, "1.5") +
        Bytes(Record::Null, Record::Reference, 3, Record::NullRun, Huge - 5, Record::String, 5, "Cook") + End + "\0\0"s;

    // Null texts become empty, both references to 5 give "Cook", and the boxed 3 ends up in the
    // last column, in the schema's order.
    EXPECT_EQ(TableFile::ReadPayload(payload, UnitTable::Schema()),
              (std::vector<CellRow>{{"Cook"s, ""s, ""s, "Cook"s, 3}}));
}

TEST_F(TableFileTest, RefusesAWrongPasswordAndEveryTruncation) {
    const auto schema = RewardTable::Schema();
    EXPECT_THAT([&] { TableFile::Read(sample, schema, "another"); }, ThrowsMessage<TableError>(HasSubstr("Reward")));
    // Tries each length short of the whole file, the empty one included. The bound matters, as the
    // full file is valid.
    for (std::size_t size = 0; size < sample.size(); ++size)
        EXPECT_THROW(TableFile::Read(sample.substr(0, size), schema, SamplePassword), TableError) << size;

    // Decryption stops most cut files before they are parsed, so the parser gets its own cuts
    // here.
    const std::string payload = TableFile::WritePayload(sampleRows, schema);
    for (std::size_t size = 0; size < payload.size(); ++size)
        EXPECT_THROW(TableFile::ReadPayload(payload.substr(0, size), schema), TableError) << size;
}

TEST_F(TableFileTest, RefusesHostilePayloads) {
    const std::string key = Bytes(Record::String, 4, "Key");
    std::string deep = Header;
    // Each array holds the next one, almost 100,000 deep. The reader must give up with an error
    // before it runs out of stack.
    for (int id = 1; id < 100'000; ++id) deep += Bytes(Record::ObjectArray, id, 1);

    // 10,000 references share one row with a text of 65,536 bytes. Copied out for each reference,
    // that is about 655 MB from a little over 100 KB, so the reader has to limit what it expands
    // and not only what it reads.
    std::string bomb = List(10'000) + Bytes(Record::ObjectArray, 2, 10'000);
    for (int i = 0; i < 10'000; ++i) bomb += Bytes(Record::Reference, 3);
    // The three length bytes carry seven bits each, lowest first: 4 times 16,384 is 65,536, the
    // length of the text.
    bomb += AreaRowHead + Bytes(Record::String, 4) + "\x80\x80\x04" + std::string(1 << 16, 'x') +
            Bytes(Record::Null, Record::Null) + End;

    // Each payload comes with a part of its message, which shows that the intended check refused
    // it and not some other. A run of 2 nulls overruns the array of one, and a run of 0 would fill
    // nothing. The five length bytes spell the largest int, and two dimensions of Huge overflow
    // when multiplied.
    const std::pair<std::string, const char*> cases[] = {
        {Header + Bytes(Record::String, 1, "text") + End, "not a list"},
        {List(1, 1) + End, "not a list"},
        {List(1) + End, "object 2 is missing"},
        {List(2) + Bytes(Record::ObjectArray, 2, 1, Record::Null) + End, "does not fit"},
        {OneRow(Bytes(Record::Reference, 1)), "contains itself"},
        {OneRow(Bytes(Record::NullRun, 2)), "run of nulls"},
        {OneRow(Bytes(Record::NullRun, 0)), "run of nulls"},
        {OneRow(Bytes(Record::ClassWithId, 3, 3)), "class is unknown"},
        {OneRow(Bytes(Record::String, 2, "twin")), "same id"},
        {OneRow(Bytes(Record::String, 3) + "\xFF\xFF\xFF\xFF\x07"), "ends too soon"},
        {OneRow(Bytes(Record::PrimitiveArray, 3, Huge, Primitive::Int64)), "ends too soon"},
        {OneRow(Bytes(Record::ClassWithMembers, 3, "C", Huge)), "ends too soon"},
        {OneRow(Bytes(Record::ObjectArray, 3, -1)), "negative"},
        {OneRow(Bytes(Record::Array, 3, Nrbf::ArrayShape::Rectangular, 2, Huge, Huge)), "too large"},
        {OneRow(Bytes(Record::ClassWithMembers, 3, "DataTables.AreaTable+Data", 1, "Id", 99) + key),
         "StageId: the column is missing"},
        {OneRow(AreaRowHead + key + Bytes(Record::Reference, 3, Record::Null)), "StageId: the value is not"},
        {OneRow(AreaRowHead + Bytes(Record::ShortNullRun, '\3')), "the key is null"},
        {deep, "nested too deeply"},
        {bomb, "far larger than the file"},
    };
    // The message must also name the table, so that a bad file can be found from the error alone.
    for (const auto& hostile : cases)
        EXPECT_THAT([&] { TableFile::ReadPayload(hostile.first, AreaTable::Schema()); },
                    ThrowsMessage<TableError>(AllOf(HasSubstr("Table Area"), HasSubstr(hostile.second))));
}

} // namespace
} // namespace velmora
