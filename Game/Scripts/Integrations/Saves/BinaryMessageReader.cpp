/*
 * Rebuilds a saved value from a binary message in a single forward pass. Read checks the header,
 * lets ReadRoot pick the shape, and insists on a clean end. Fixed parts are compared whole with
 * known layouts, while ids, counts and texts are read through small helpers that consume the same
 * remaining view. A failed check throws, so no partial value gets out.
 */
#include "Game/Scripts/Integrations/Saves/BinaryMessage.h"
#include "Game/Scripts/Integrations/Saves/BinaryRecords.h"

#include <map>
#include <set>

namespace Game::Scripts::Integrations::Saves {

namespace {

using namespace BinaryRecords;

// A run of nulls or a reference to a string takes a few bytes and stands for many. These bound what a message can
// grow to; no save comes near them.
constexpr std::size_t MaxNulls = 4096;
// Counted over the whole message: 1024 repeats of a 1024-byte string just fit.
constexpr std::size_t MaxRepeatedBytes = 1 << 20;

// Many callers read from the message inside the condition, so removing or reordering a check also
// shifts what is read next.
void Require(bool holds, const char* problem)
{
    if (!holds)
        throw SerializationError(std::string("the stored message is damaged: ") + problem);
}

// Holds the state of one message: the unread rest, the ids seen and the strings that may be
// referred to. Strings are views, so the bytes must outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view bytes)
        : _rest(bytes)
    {
    }

    SavedValue Read()
    {
        Require(Skip(_layouts.header), "it has no header");
        SavedValue value = ReadRoot();
        Require(Record() == ERecord::MessageEnd && _rest.empty(), "it does not end after its value");
        return value;
    }

private:
    // Skip consumes nothing on a mismatch, so the layouts can be tried one after another.
    SavedValue ReadRoot()
    {
        const bool hasLibrary = Skip(_layouts.gameLibrary);
        const ERecord record = Record();
        Require(NewId() == RootId, "its root is missing");
        if (record == ERecord::BinaryObjectString)
            return std::string(Text());
        if (record == ERecord::ArraySingleString)
            return ReadNames();

        Require(record == ERecord::SystemClassWithMembersAndTypes, "its root is of an unknown kind");
        if (Skip(_layouts.intClass))
            return Int();
        if (Skip(_layouts.boolClass))
            return Byte() != 0;
        // A list counts only if the library record came before the root.
        if (hasLibrary && Skip(_layouts.listClass))
            return ReadItems();
        const bool hasPairs = Skip(_layouts.dictionaryClass);
        Require(hasPairs || Skip(_layouts.emptyDictionaryClass), "its root is of an unknown class");
        return ReadLevels(hasPairs);
    }

    SavedNames ReadNames()
    {
        const std::size_t length = Count();
        SavedNames names;
        // Nothing is reserved from the claimed length, so a false one fails when the bytes run out
        // rather than taking memory up front.
        for (std::size_t nulls = 0; names.size() < length;) {
            const ERecord record = Record();
            if (record == ERecord::BinaryObjectString || record == ERecord::MemberReference) {
                names.emplace_back(String(record));
                continue;
            }
            const std::size_t run = NullRun(record);
            // The run must fit the places left, and nulls adds up over all runs: 3000 and then
            // 2000 would exceed 4096.
            Require(
                run > 0 && run <= length - names.size() && (nulls += run) <= MaxNulls, "a run of nulls is too long");
            names.resize(names.size() + run);
        }
        return names;
    }

    SavedItems ReadItems()
    {
        const int arrayId = Reference();
        const std::size_t size = Count();
        Int(); // The version.
        const std::size_t capacity = Array(arrayId, _layouts.itemElements);
        Require(size <= capacity, "the list is longer than its array");

        SavedItems items;
        // Spare places are stored as elements too. With size 3 and capacity 4, four are read and
        // the last is dropped, leaving the reader at the end record.
        while (items.size() < capacity) {
            Element(ERecord::ClassWithMembersAndTypes, _layouts.itemClass);
            items.push_back(static_cast<EGrabItemType>(Int()));
        }
        items.resize(size);
        return items;
    }

    SavedLevels ReadLevels(bool hasPairs)
    {
        Int(); // The version.
        const int comparerId = Reference();
        Int(); // The hash size.
        // The reference to the pairs exists only in the layout that has them; without it the
        // result is empty.
        const int arrayId = hasPairs ? Reference() : 0;
        Require(Record() == ERecord::SystemClassWithMembersAndTypes && NewId() == comparerId
                && Skip(_layouts.comparerClass),
            "the comparer is missing");

        const std::size_t count = hasPairs ? Array(arrayId, _layouts.pairElements) : 0;
        SavedLevels levels;
        std::set<std::string_view> names;
        while (levels.size() < count) {
            Element(ERecord::SystemClassWithMembersAndTypes, _layouts.pairClass);
            const std::string_view name = String(Record());
            // insert reports false for a name already present.
            Require(names.insert(name).second, "a key comes twice");
            // The name was read in its own statement because it precedes the number in the bytes.
            levels.emplace_back(name, Int());
        }
        return levels;
    }

    /// Returns the length that the array claims.
    std::size_t Array(int id, const std::string& elements)
    {
        Require(Record() == ERecord::BinaryArray && NewId() == id && Skip(_layouts.vectorShape), "an array is missing");
        const std::size_t length = Count();
        Require(Skip(elements), "an array holds another class");
        return length;
    }

    // The first element must carry the full class layout. Later ones carry their own id and then
    // the first one's id in place of the layout.
    void Element(ERecord describingRecord, const std::string& layout)
    {
        const ERecord record = Record();
        const int id = NewId();
        if (_firstElementId) {
            Require(record == ERecord::ClassWithId && Int() == *_firstElementId, "an element is of another class");
            return;
        }
        Require(record == describingRecord && Skip(layout), "an element is of an unknown class");
        _firstElementId = id;
    }

    // Returns a new string's text and remembers it by id, or looks up an earlier one. A reference
    // to a string not yet read fails.
    std::string_view String(ERecord record)
    {
        if (record == ERecord::BinaryObjectString) {
            const int id = NewId();
            return _strings[id] = Text();
        }
        Require(record == ERecord::MemberReference, "a string is missing");
        const auto found = _strings.find(Int());
        Require(found != _strings.end(), "a reference leads nowhere");
        // Only repeats are charged, since new text is already bounded by the message's size.
        Require((_repeatedBytes += found->second.size()) <= MaxRepeatedBytes, "it repeats too much");
        return found->second;
    }

    // Gives how many nulls one record stands for. It may return zero, which ReadNames refuses.
    std::size_t NullRun(ERecord record)
    {
        if (record == ERecord::ObjectNull)
            return 1;
        if (record == ERecord::ObjectNullMultiple256)
            return Byte();
        Require(record == ERecord::ObjectNullMultiple, "an element is not a string");
        return Count();
    }

    int Reference()
    {
        Require(Record() == ERecord::MemberReference, "a reference is missing");
        return Int();
    }

    // Used where an object introduces its id; a reference to an existing object goes through
    // Reference or Int instead.
    int NewId()
    {
        const int id = Int();
        Require(_ids.insert(id).second, "two objects share an id");
        return id;
    }

    std::string_view Text()
    {
        std::size_t length = 0;
        // Each byte adds seven bits, lowest first, and a set top bit means more follow: 0xAC 0x02
        // is 44 + 256 = 300. A sixth byte is refused.
        for (int shift = 0;; shift += 7) {
            Require(shift < 35, "a length is malformed");
            const std::uint8_t byte = Byte();
            length |= static_cast<std::size_t>(byte & 0x7F) << shift;
            if (byte < 0x80)
                return Take(length);
        }
    }

    std::size_t Count()
    {
        const int count = Int();
        // Checked before the cast, which would turn -1 into a huge size.
        Require(count >= 0, "a count is negative");
        return static_cast<std::size_t>(count);
    }

    int Int()
    {
        // Built byte by byte, lowest first, so the machine's own byte order does not matter: 2C 01
        // 00 00 is 300.
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8)
            bits |= static_cast<std::uint32_t>(Byte()) << shift;
        return static_cast<int>(bits);
    }

    ERecord Record() { return static_cast<ERecord>(Byte()); }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1).front()); }

    std::string_view Take(std::size_t count)
    {
        // Must come first: substr would quietly return less, and remove_prefix may not go past the
        // end.
        Require(count <= _rest.size(), "it is cut short");
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    /// Passes over these bytes if they come next.
    bool Skip(std::string_view bytes)
    {
        const bool found = _rest.starts_with(bytes);
        if (found)
            _rest.remove_prefix(bytes.size());
        return found;
    }

    const Layouts& _layouts = FixedLayouts();
    std::string_view _rest;
    std::set<int> _ids;
    std::map<int, std::string_view> _strings;
    // One id is enough, as a message holds at most one array of class elements.
    std::optional<int> _firstElementId;
    std::size_t _repeatedBytes = 0;
};

}

SavedValue ReadBinaryMessage(std::string_view bytes)
{
    // A new reader for each message, so ids and limits never carry over.
    return Reader(bytes).Read();
}

}
