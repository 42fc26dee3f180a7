/*
 * Checks that saves can be exchanged with another writer's: its fixture files decode to known
 * values, and EncodeSave must describe classes with the same bytes. Streams built by hand from
 * small helpers follow the fixture's first 17 bytes and reach forms the fixtures lack. The later
 * tests damage or inflate streams and accept DamagedStream as the one kind of refusal, since an
 * exception of another type fails the test.
 */
#include <random>

#include "platform/files.h"
#include "platform/object_stream.h"
#include "services/save_data.h"
#include "support/world_test.h"

namespace {

using namespace std::string_literals;

const SaveData kSmall{
    .instalDetail = {{1, 0, 0}, {3, 2, 5}, {12, 0, 1}},
    .resolutionDetail = {{4}, {5}, {6}, {7}, {10}},
    .interactDetail = {{85, 1, 8}},
    .premiliniaryDatas = {{60, {{60, 0, 0}, {61, 0, 3}}, {{61, 0, 3}}, {62, 63}}, {70}},
};

std::string Fixture(const char* name) { return ReadFile(std::filesystem::path(FIXTURE_FOLDER) / name).value(); }

std::string Int(std::int32_t value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }

// Changes the first occurrence only. When `from` is absent, find gives npos and replace throws
// std::out_of_range, so a test can't go on with unchanged bytes.
std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
    return bytes.replace(bytes.find(from), from.size(), to);
}

TEST(SaveFormat, ReadsAnotherWritersFilesAndItsOwn) {
    EXPECT_EQ(DecodeSave(Fixture("empty.bin")), SaveData{});
    EXPECT_EQ(DecodeSave(Fixture("small.bin")), kSmall);
    for (const SaveData& data : {SaveData{}, kSmall}) EXPECT_EQ(DecodeSave(EncodeSave(data)), data);
}

TEST(SaveFormat, DescribesItsClassesByteForByteAsTheOtherWriterDoes) {
    const std::string ours = EncodeSave(kSmall), theirs = Fixture("small.bin");
    EXPECT_EQ(ours.substr(0, 22), theirs.substr(0, 22));
    const auto between = [&](const std::string& first, const std::string& last) {
        const std::size_t start = theirs.find(first);
        return theirs.substr(start, theirs.find(last, start) + last.size() - start);
    };
    // The number after a class name counts its members, which sets the description apart from
    // other places where the name stands, such as a list's type. The s suffix keeps the zero
    // bytes, where a plain literal would end at the first.
    for (const std::string& description :
         {between("\x08SaveData", "Datas\3\3\3\3\3"), between("\6_items", "[]" + Int(2) + "\x08\x08"),
          between("DetailSaveData" + Int(3), "\x08\x08\x08" + Int(2)),
          between("PremiliniaryData" + Int(4), "\0\3\3\3\x08"s), between("089]]" + Int(3), "\7\0\0\x08\x08\x08"s)}) {
        EXPECT_THAT(ours, testing::HasSubstr(description));
    }
}

// Such records leave out the types of the members, so that every value stands in a record of its own.
TEST(SaveFormat, ReadsClassesWrittenWithoutTheirMembersTypes) {
    // One length byte is enough up to 127 characters; the longest name here has 62.
    const auto text = [](const std::string& name) { return static_cast<char>(name.size()) + name; };
    const auto number = [](std::int32_t value) { return "\x08\x08" + Int(value); };
    const std::string library = "\x0c" + Int(2) + text("Elsewhere");
    // Objects lead on by id: save 1 refers to list 3, whose items are array 4, which holds part 5.
    // The save has a single member, so the other lists must come out empty.
    const std::string save =
        "\3" + Int(1) + text("SaveData") + Int(1) + text("instalDetail") + Int(2) + "\x09" + Int(3);
    const std::string list = "\2" + Int(3) + text("System.Collections.Generic.List`1[[DetailSaveData, Elsewhere]]") +
                             Int(3) + text("_items") + text("_size") + text("_version") + "\x09" + Int(4) + number(1) +
                             number(1);
    const std::string items = "\x10" + Int(4) + Int(1);
    const std::string part = "\3" + Int(5) + text("DetailSaveData") + Int(3) + text("detailID") +
                             text("detailVersion") + text("colorID") + Int(2) + number(7) + number(1) + number(4);
    const std::string header = Fixture("small.bin").substr(0, 17);
    EXPECT_EQ(DecodeSave(header + library + save + list + items + part + "\x0b"),
              (SaveData{.instalDetail = {{7, 1, 4}}}));
}

TEST(SaveFormat, RefusesEveryTruncation) {
    for (const std::string& whole : {Fixture("small.bin"), EncodeSave(kSmall)}) {
        // Stops one byte short of the whole, so the loss of the last byte alone must be noticed
        // too.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            EXPECT_THROW(DecodeSave(whole.substr(0, length)), DamagedStream) << length;
        }
    }
}

TEST(SaveFormat, MutationsAreRefusedOrReadAsASaveThatCanBeWrittenAgain) {
    const std::array originals{Fixture("small.bin"), EncodeSave(kSmall)};
    const std::array extremes{Int(-1), Int(0x7fffffff), Int(0), Int(1)};
    std::mt19937 chance(1);
    int read = 0, refused = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string bytes = originals[i % 2];
        for (int edits = 1 + chance() % 3; edits > 0; --edits) {
            // An edit is one arbitrary byte, one byte from 0 to 17, a range that covers the record
            // markers written in this file, or a four-byte number likely to upset a length, count
            // or id.
            const std::array patches{std::string(1, static_cast<char>(chance())),
                                     std::string(1, static_cast<char>(chance() % 18)), extremes[chance() % 4]};
            const std::string& patch = patches[chance() % 3];
            // Seven times in eight the patch overwrites its own length and what follows keeps its
            // place; otherwise it replaces 0 to 8 bytes and shifts the rest. Patches are never
            // empty, so the bytes aren't either, and the modulo can't divide by zero.
            bytes.replace(chance() % bytes.size(), chance() % 8 ? patch.size() : chance() % 9, patch);
        }
        try {
            const SaveData data = DecodeSave(bytes);
            ASSERT_EQ(DecodeSave(EncodeSave(data)), data);
            ++read;
        } catch (const DamagedStream&) {
            ++refused;
        }
    }
    // Both outcomes must be common, or the loop would have tried one path only.
    EXPECT_GT(std::min(read, refused), 1000);
}

TEST(SaveFormat, HostileStreamsCostNoMoreThanTheirSize) {
    const std::string small = Fixture("small.bin"), header = small.substr(0, 17);

    // An array of two thousand million nulls is legal, and takes five bytes.
    const std::string arrayHead = "\7" + Int(10) + '\0' + Int(1), itemType = "\4\16DetailSaveData" + Int(2);
    // The array of length 0 grows but the size its list states does not, so the nulls must not
    // show in the save. The octal \16 is 14: first the length of DetailSaveData, then a record
    // marker.
    EXPECT_EQ(DecodeSave(Replaced(small, arrayHead + Int(0) + itemType,
                                  arrayHead + Int(0x7fffffff) + itemType + "\16" + Int(0x7fffffff))),
              kSmall);

    std::string nested = header;
    // Each array holds the next, 99,999 deep. The bytes end inside the innermost, so an exception
    // is due anyway; what counts is that the reader gets there without exhausting the stack.
    for (int id = 1; id < 100000; ++id) nested += "\20" + Int(id) + Int(1);
    EXPECT_THROW(ObjectGraph{nested}, DamagedStream);

    const std::string oneArray = header + "\17" + Int(1) + Int(1000) + "\x08" + std::string(4000, '\1') + "\13";
    ObjectGraph graph(oneArray);
    const auto shareAmongManyLists = [&] {
        // Each call stands for one more list that claims the same array: a million items in all
        // from some 4 KB, which must be refused along the way.
        for (int i = 0; i < 1000; ++i) graph.Items(graph.Root(), 1000);
    };
    EXPECT_THROW(shareAmongManyLists(), DamagedStream);

    EXPECT_THROW(DecodeSave(Replaced(small, "\x08SaveData", "\x08MoreData")), DamagedStream);
}

TEST(SaveFormat, IdsChosenToCollideCostNoMoreThanAnyOthers) {
    constexpr std::int32_t kObjects = 20000;
    const auto text = [](const std::string& name) { return static_cast<char>(name.size()) + name; };
    // A table keyed by the ids themselves would put every one of these in one bucket.
    std::unordered_map<std::int32_t, int> table;
    // Common libraries hash an integer to itself, so its bucket is its remainder by the bucket
    // count. Filling the table first yields the count it has at this size, and multiples of that
    // count share a bucket.
    for (std::int32_t id = 0; id < kObjects; ++id) table.emplace(id, 0);
    const auto spacing = static_cast<std::int32_t>(table.bucket_count());
    // The largest id, spacing times 20000, must fit 32 bits, so spacing may be at most 107374. The
    // check multiplies in 64 bits so as not to overflow itself.
    ASSERT_LT(std::int64_t{spacing} * kObjects, std::numeric_limits<std::int32_t>::max());

    // Every object refers to the last.
    const std::int32_t last = spacing * kObjects;
    std::string bytes = Fixture("small.bin").substr(0, 17);
    // The first object describes the class; the others give its id instead, which makes them 14
    // bytes each. The last refers to itself.
    bytes += "\2" + Int(spacing) + text("Link") + Int(1) + text("next") + "\x09" + Int(last);
    for (std::int32_t k = 2; k <= kObjects; ++k) bytes += "\1" + Int(k * spacing) + Int(spacing) + "\x09" + Int(last);
    bytes += "\13";

    ObjectGraph graph(bytes);
    for (std::int32_t k = 1; k <= kObjects; ++k) {
        EXPECT_EQ(graph.ClassOf(graph.Member({ObjectGraph::Value::Kind::Reference, k * spacing}, "next")), "Link");
    }
    // Each object is stored once and looked up three times, each at most a few dozen comparisons into a balanced tree.
    EXPECT_LT(graph.IdComparisons(), 10 * bytes.size());
    // Finding an object takes at least one comparison, so a count below the lookups above misses where objects are
    // really found, and the bound says nothing.
    EXPECT_GE(graph.IdComparisons(), 2u * kObjects);
}

}  // namespace
