/*
 * Turns a SaveData into the bytes of a .NET object stream and back. The StreamClass tables
 * describe each class once, and both directions use them. Encoder reserves ids first and writes
 * the objects afterwards, so an object can refer to one that is still to come. Decoder builds the
 * object graph from the bytes and walks it from the root, with ReadMembers and the Read overloads
 * calling each other down to the integers. Members are matched to fields by position in the
 * tables, so tables, writer and reader must keep the same order.
 */
#include "services/save_data.h"

#include "platform/object_stream.h"

namespace {

using Kind = StreamClass::Kind;
using Value = ObjectGraph::Value;

// The format fixes how libraries and the standard list are named.
const std::string kLibrary = "CarWorkshop, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kSystemLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Describes a .NET List: an array, the number of items in use and a change counter. For the item
// class "DetailSaveData" the array's type is "DetailSaveData[]".
StreamClass ListOf(const std::string& itemClass, const std::string& library, Kind arrayKind) {
    return {"System.Collections.Generic.List`1[[" + itemClass + ", " + library + "]]",
            Kind::SystemClass,
            {{"_items", arrayKind, itemClass + "[]"}, {"_size"}, {"_version"}}};
}

StreamClass::Member ListMember(const char* name, const StreamClass& list) { return {name, list.kind, list.name}; }

// The order of these constants matters: each list copies the name of its item class, and constants
// of one file are initialised from top to bottom.
const StreamClass kInts = ListOf("System.Int32", kSystemLibrary, Kind::Int32Array);
const StreamClass kDetail{"DetailSaveData", Kind::LibraryClass, {{"detailID"}, {"detailVersion"}, {"colorID"}}};
const StreamClass kDetails = ListOf(kDetail.name, kLibrary, Kind::LibraryClass);
const StreamClass kAssembly{"PremiliniaryData",
                            Kind::LibraryClass,
                            {{"IDDetail"},
                             ListMember("installedDetail", kDetails),
                             ListMember("directlyConnectedDetail", kDetails),
                             ListMember("resolutionInstalDetail", kInts)}};
const StreamClass kAssemblies = ListOf(kAssembly.name, kLibrary, Kind::LibraryClass);
const StreamClass kSave{"SaveData",
                        Kind::LibraryClass,
                        {ListMember("instalDetail", kDetails), ListMember("resolutionDetail", kDetails),
                         ListMember("waitingScreawingDetail", kDetails), ListMember("interactDetail", kDetails),
                         ListMember("premiliniaryDatas", kAssemblies)}};

class Encoder {
public:
    std::string Encode(const SaveData& data) {
        // One id for each list of kSave. A new list needs a member there, an id in the next call,
        // a WriteList here and a field in Decode, at the same position in each.
        const int first = writer_.NewIds(kSave.members.size());
        writer_.WriteObject(ObjectStreamWriter::kRootId, kSave, {first, first + 1, first + 2, first + 3, first + 4});
        WriteList(first, kDetails, kDetail, data.instalDetail);
        WriteList(first + 1, kDetails, kDetail, data.resolutionDetail);
        WriteList(first + 2, kDetails, kDetail, data.waitingScreawingDetail);
        WriteList(first + 3, kDetails, kDetail, data.interactDetail);
        WriteList(first + 4, kAssemblies, kAssembly, data.premiliniaryDatas);
        return writer_.Finish();
    }

private:
    /// Answers the id of the list's array, which is still to be written.
    int WriteListHead(int id, const StreamClass& list, int count) {
        const int array = writer_.NewIds(1);
        // The count fills both _size and _version; Decoder does not read the latter.
        writer_.WriteObject(id, list, {array, count, count});
        return array;
    }

    template <class Record>
    void WriteList(int id, const StreamClass& list, const StreamClass& item, const std::vector<Record>& records) {
        const auto count = static_cast<int>(records.size());
        const int array = WriteListHead(id, list, count);
        // The block for the records is reserved before the first is written, because a
        // sub-assembly reserves more ids while it is written. With two records and next at 20,
        // they get 20 and 21 whatever they contain. An empty list still gets its head and an empty
        // array.
        int next = writer_.NewIds(count);
        writer_.WriteArray(array, item, next, count);
        for (const Record& record : records) Write(next++, record);
    }

    void Write(int id, const DetailSaveData& detail) {
        writer_.WriteObject(id, kDetail, {detail.detailID, detail.detailVersion, detail.colorID});
    }

    void Write(int id, const PremiliniaryData& assembly) {
        const int first = writer_.NewIds(3);
        writer_.WriteObject(id, kAssembly, {assembly.IDDetail, first, first + 1, first + 2});
        WriteList(first, kDetails, kDetail, assembly.installedDetail);
        WriteList(first + 1, kDetails, kDetail, assembly.directlyConnectedDetail);
        const std::vector<int>& permitted = assembly.resolutionInstalDetail;
        // Integers sit in the array itself, so they need no ids. The head is an argument and is
        // therefore written before the array.
        writer_.WriteArray(WriteListHead(first + 2, kInts, static_cast<int>(permitted.size())), permitted);
    }

    ObjectStreamWriter writer_{kLibrary};
};

class Decoder {
public:
    explicit Decoder(std::string_view bytes) : graph_(bytes) {}

    SaveData Decode() {
        SaveData data;
        ReadMembers(graph_.Root(), kSave, data.instalDetail, data.resolutionDetail, data.waitingScreawingDetail,
                    data.interactDetail, data.premiliniaryDatas);
        return data;
    }

private:
    template <class... Fields>
    void ReadMembers(Value object, const StreamClass& type, Fields&... fields) {
        if (graph_.ClassOf(object) != type.name) throw DamagedStream("a " + type.name + " is missing");
        // The fold runs from left to right, so the first field takes the first member's name, and
        // so on. There must not be more fields than members.
        auto member = type.members.begin();
        (Read(graph_.Member(object, member++->name), fields), ...);
    }

    static void Read(Value value, int& number) { number = value.AsInt32(); }

    void Read(Value value, DetailSaveData& detail) {
        ReadMembers(value, kDetail, detail.detailID, detail.detailVersion, detail.colorID);
    }

    void Read(Value value, PremiliniaryData& assembly) {
        ReadMembers(value, kAssembly, assembly.IDDetail, assembly.installedDetail, assembly.directlyConnectedDetail,
                    assembly.resolutionInstalDetail);
    }

    template <class Item>
    void Read(Value list, std::vector<Item>& items) {
        if (list.IsNull()) return;
        // A .NET List may keep spare room at the end of its array, so _size goes along to tell how
        // many entries count.
        for (const Value item : graph_.Items(graph_.Member(list, "_items"), graph_.Member(list, "_size").AsInt32())) {
            // The new item is filled in place. The reference stays valid, since nested reads
            // append to the item's own lists and not to this one.
            Read(item, items.emplace_back());
        }
    }

    ObjectGraph graph_;
};

}  // namespace

std::string EncodeSave(const SaveData& data) { return Encoder().Encode(data); }

SaveData DecodeSave(std::string_view bytes) { return Decoder(bytes).Decode(); }
