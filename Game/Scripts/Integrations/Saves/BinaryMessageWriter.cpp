/*
 * Turns one saved value into the bytes of an [MS-NRBF] message: a header, the root object with
 * what it refers to, and an end mark. Write picks the WriteRoot overload for the value's shape,
 * and that mixes ready-made stretches from FixedLayouts with the ids, counts and contents that
 * vary. Ids come from one counter, so the order of the NextId calls is part of the output. A
 * Writer serves a single message, because its ids and known strings are not reset.
 */
#include "Game/Scripts/Integrations/Saves/BinaryMessage.h"
#include "Game/Scripts/Integrations/Saves/BinaryRecords.h"

#include <algorithm>
#include <bit>
#include <map>

namespace Game::Scripts::Integrations::Saves {

namespace {

using namespace BinaryRecords;

/// The bucket count of a dictionary grown one entry at a time: a prime, at least doubled whenever it is full.
int HashSizeFor(int count)
{
    const auto isPrime = [](int number) {
        for (int divisor = 2; divisor * divisor <= number; ++divisor) {
            if (number % divisor == 0)
                return false;
        }
        return true;
    };
    // Zero gives 0, and one to three give 3. For four, 3 doubles to 6, which is not prime, so the
    // result is 7.
    int size = count == 0 ? 0 : 3;
    while (size < count) {
        for (size *= 2; !isPrime(size);)
            ++size;
    }
    return size;
}

class Writer {
public:
    std::string Write(const SavedValue& value)
    {
        // The header already names RootId as the root, so each WriteRoot must give the first id,
        // 1, to the root itself.
        _bytes = _layouts.header;
        std::visit([this](const auto& root) { WriteRoot(root); }, value);
        Record(ERecord::MessageEnd);
        return std::move(_bytes);
    }

private:
    void WriteRoot(int value)
    {
        SystemClass(NextId(), _layouts.intClass);
        Int(value);
    }

    void WriteRoot(bool value)
    {
        SystemClass(NextId(), _layouts.boolClass);
        _bytes += static_cast<char>(value);
    }

    void WriteRoot(const std::string& value) { String(value); }

    void WriteRoot(const SavedNames& names)
    {
        Record(ERecord::ArraySingleString, NextId());
        Int(std::ssize(names));
        // Each turn writes the run of empty slots before the next name, then that name: "a",
        // empty, empty, "b" becomes "a", a run of two, "b". A trailing run is written before the
        // check for the end stops the loop.
        for (auto name = names.begin(); name != names.end();) {
            const auto next = std::find_if(name, names.end(), [](const auto& slot) { return slot.has_value(); });
            Nulls(next - name);
            if ((name = next) != names.end())
                String(**name++);
        }
    }

    void WriteRoot(const SavedItems& items)
    {
        // The fixed layouts refer to the library as id 2, so its id must be the second one taken:
        // list 1, library 2, array 3.
        const int listId = NextId();
        NextId(); // The library's.
        const int arrayId = NextId();
        _bytes += _layouts.gameLibrary;
        SystemClass(listId, _layouts.listClass);
        Record(ERecord::MemberReference, arrayId);
        Int(std::ssize(items));
        Int(std::ssize(items)); // The version: one change for each item added.

        // A list grown by doubling from four: five items give 8, and the three spare slots are
        // written as zeros.
        const std::size_t capacity = items.empty() ? 0 : std::bit_ceil(std::max<std::size_t>(items.size(), 4));
        Array(arrayId, capacity, _layouts.itemElements);
        for (std::size_t i = 0; i < capacity; ++i) {
            Element(ERecord::ClassWithMembersAndTypes, _layouts.itemClass);
            Int(i < items.size() ? static_cast<int>(items[i]) : 0);
        }
    }

    void WriteRoot(const SavedLevels& levels)
    {
        // Without entries there is no array member, so the layout must be the one that declares
        // three members and not four.
        SystemClass(NextId(), levels.empty() ? _layouts.emptyDictionaryClass : _layouts.dictionaryClass);
        const int comparerId = NextId();
        const int arrayId = NextId();
        Int(std::ssize(levels)); // The version.
        Record(ERecord::MemberReference, comparerId);
        Int(HashSizeFor(static_cast<int>(levels.size())));
        if (!levels.empty())
            Record(ERecord::MemberReference, arrayId);
        SystemClass(comparerId, _layouts.comparerClass);
        if (levels.empty())
            return;

        Array(arrayId, levels.size(), _layouts.pairElements);
        // The array has id 3, so the first pair takes -4 and its name 5, and the second pair takes
        // -6.
        for (const auto& [name, level] : levels) {
            Element(ERecord::SystemClassWithMembersAndTypes, _layouts.pairClass);
            String(name);
            Int(level);
        }
    }

    int NextId() { return ++_lastId; }
    void Int(std::int64_t value) { AppendInt(_bytes, static_cast<std::int32_t>(value)); }
    void Record(ERecord record) { _bytes += static_cast<char>(record); }

    void Record(ERecord record, std::int64_t firstField)
    {
        Record(record);
        Int(firstField);
    }

    void SystemClass(int id, const std::string& layout)
    {
        Record(ERecord::SystemClassWithMembersAndTypes, id);
        _bytes += layout;
    }

    void Array(int id, std::size_t length, const std::string& elements)
    {
        Record(ERecord::BinaryArray, id);
        _bytes += _layouts.vectorShape;
        Int(static_cast<std::int64_t>(length));
        _bytes += elements;
    }

    /// Elements are values, which take negative ids. The first describes the class and the others point at it.
    void Element(ERecord describingRecord, const std::string& layout)
    {
        const int id = -NextId();
        // Zero can stand for "none yet" because element ids are negative.
        if (_firstElementId != 0) {
            Record(ERecord::ClassWithId, id);
            Int(_firstElementId);
            return;
        }
        _firstElementId = id;
        Record(describingRecord, id);
        _bytes += layout;
    }

    void String(const std::string& text)
    {
        // NextId runs for a repeated text too, so a repeat uses up an id. From id 2, the texts
        // "a", "b", "a" write 2, 3 and a reference to 2, and the next id is 5.
        const auto [entry, isNew] = _stringIds.emplace(text, NextId());
        Record(isNew ? ERecord::BinaryObjectString : ERecord::MemberReference, entry->second);
        if (isNew)
            AppendText(_bytes, text);
    }

    void Nulls(std::ptrdiff_t count)
    {
        // A single null takes one byte, a run of up to 255 takes two, and a longer one takes five.
        // Zero writes nothing.
        if (count == 1) {
            Record(ERecord::ObjectNull);
        } else if (count > 255) {
            Record(ERecord::ObjectNullMultiple, count);
        } else if (count > 0) {
            Record(ERecord::ObjectNullMultiple256);
            _bytes += static_cast<char>(count);
        }
    }

    const Layouts& _layouts = FixedLayouts();
    std::string _bytes;
    int _lastId = 0;
    int _firstElementId = 0;
    std::map<std::string, int> _stringIds;
};

}

std::string WriteBinaryMessage(const SavedValue& value)
{
    return Writer().Write(value);
}

}
