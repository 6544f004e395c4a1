#pragma once

#include "Game/Scripts/Game.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The vocabulary of [MS-NRBF] that the reader and the writer share. The names inside these records are part of
/// every existing save and must never change.
namespace Game::Scripts::Integrations::Saves::BinaryRecords {

enum class ERecord : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySingleString = 17,
};

inline constexpr std::int32_t RootId = 1;

void AppendInt(std::string& bytes, std::int32_t value);
/// Prefixed with its length, seven bits to the byte.
void AppendText(std::string& bytes, std::string_view text);

/// The stretches of bytes that are the same in every message that has them. A class is its name, its members' names
/// and their types: what follows the object id of a class record.
struct Layouts {
    std::string header;
    std::string gameLibrary; ///< The whole record.
    std::string intClass;
    std::string boolClass;
    std::string listClass;
    std::string itemClass;
    std::string emptyDictionaryClass; ///< Of a dictionary that never held an entry.
    std::string dictionaryClass;
    std::string comparerClass;
    std::string pairClass;
    std::string vectorShape; ///< What follows the id of an array of one dimension.
    std::string itemElements;
    std::string pairElements;
};

const Layouts& FixedLayouts();

}
