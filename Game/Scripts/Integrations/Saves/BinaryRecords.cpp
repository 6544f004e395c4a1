/*
 * Builds the stretches of message bytes that do not depend on the saved value, and holds the two
 * primitives that write numbers and texts. BuildLayouts composes the type names, describes each
 * class as a list of members and has ClassLayout turn the list into bytes. FixedLayouts does this
 * once and shares the result. The member order given here is the order in which the writer must
 * write the values.
 */
#include "Game/Scripts/Integrations/Saves/BinaryRecords.h"

#include <fmt/core.h>

#include <vector>

namespace Game::Scripts::Integrations::Saves::BinaryRecords {

namespace {

// Built into the layouts below, so the writer has to give the library this same id.
constexpr std::int32_t GameLibraryId = 2;
constexpr std::string_view GameLibrary = "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view SystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view ItemType = "Game.Scripts.Gameplay.Units.Components.Grabbing.EGrabItemType";

enum EBinaryType : char { Primitive = 0, String = 1, SystemClass = 3, LibraryClass = 4 };
enum EPrimitive : char { Boolean = 1, Int32 = 8 };

// The kind becomes one byte; the details are the bytes that the format wants for that kind, such
// as a primitive's code or a class name, and are empty for a string.
struct MemberType {
    EBinaryType kind;
    std::string details;
};

struct Member {
    std::string_view name;
    MemberType type;
};

MemberType SystemType(std::string_view name)
{
    MemberType type{SystemClass, ""};
    AppendText(type.details, name);
    return type;
}

// Borrows only the length-prefixed name from SystemType, then adds the library that defines the
// class.
MemberType GameType(std::string_view name)
{
    MemberType type{LibraryClass, SystemType(name).details};
    AppendInt(type.details, GameLibraryId);
    return type;
}

// The format keeps names, kinds and details in three separate lists, hence three passes over the
// members. All must use the same order, or a reader would match a name with another member's type.
std::string ClassLayout(std::string_view name, const std::vector<Member>& members)
{
    std::string bytes;
    AppendText(bytes, name);
    AppendInt(bytes, static_cast<std::int32_t>(members.size()));
    for (const Member& member : members)
        AppendText(bytes, member.name);
    for (const Member& member : members)
        bytes += member.type.kind;
    for (const Member& member : members)
        bytes += member.type.details;
    return bytes;
}

// An array declares one type for its elements, without a member name, so only kind and details are
// needed.
std::string ElementLayout(const MemberType& type)
{
    return static_cast<char>(type.kind) + type.details;
}

Layouts BuildLayouts()
{
    const MemberType integer{Primitive, {Int32}};
    const std::string stringArgument = fmt::format("[System.String, {}]", SystemLibrary);
    const std::string arguments = fmt::format("`2[{},[System.Int32, {}]]", stringArgument, SystemLibrary);
    const std::string generic = "System.Collections.Generic.";
    const std::string comparer = generic + "GenericEqualityComparer`1[" + stringArgument + "]";
    const std::string pair = generic + "KeyValuePair" + arguments;

    Layouts layouts;
    layouts.header += static_cast<char>(ERecord::Header);
    for (const std::int32_t field : {RootId, -1 /* no headers */, 1 /* major version */, 0 /* minor version */})
        AppendInt(layouts.header, field);
    layouts.gameLibrary += static_cast<char>(ERecord::BinaryLibrary);
    AppendInt(layouts.gameLibrary, GameLibraryId);
    AppendText(layouts.gameLibrary, GameLibrary);

    layouts.intClass = ClassLayout("System.Int32", {{"m_value", integer}});
    layouts.boolClass = ClassLayout("System.Boolean", {{"m_value", {Primitive, {Boolean}}}});
    layouts.listClass = ClassLayout(fmt::format("{}List`1[[{}, {}]]", generic, ItemType, GameLibrary),
        {{"_items", GameType(fmt::format("{}[]", ItemType))}, {"_size", integer}, {"_version", integer}});
    layouts.itemClass = ClassLayout(ItemType, {{"value__", integer}});
    // A class from a library ends with the library's id; the system classes have none.
    AppendInt(layouts.itemClass, GameLibraryId);

    // The empty layout is built from the first three members before the fourth is added, so these
    // steps cannot be swapped.
    std::vector<Member> dictionary{{"Version", integer}, {"Comparer", SystemType(comparer)}, {"HashSize", integer}};
    layouts.emptyDictionaryClass = ClassLayout(generic + "Dictionary" + arguments, dictionary);
    dictionary.push_back({"KeyValuePairs", SystemType(pair + "[]")});
    layouts.dictionaryClass = ClassLayout(generic + "Dictionary" + arguments, dictionary);
    layouts.comparerClass = ClassLayout(comparer, {});
    layouts.pairClass = ClassLayout(pair, {{"key", {String, ""}}, {"value", integer}});

    layouts.vectorShape += '\0';       // Neither jagged nor offset.
    AppendInt(layouts.vectorShape, 1); // Rank.
    layouts.itemElements = ElementLayout(GameType(ItemType));
    layouts.pairElements = ElementLayout(SystemType(pair));
    return layouts;
}

}

void AppendInt(std::string& bytes, std::int32_t value)
{
    // Lowest byte first, whatever the machine's own order: 258 becomes 02 01 00 00, and -1 becomes
    // four bytes of FF.
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(value >> shift);
}

void AppendText(std::string& bytes, std::string_view text)
{
    std::size_t length = text.size();
    // The high bit says that more length bytes follow, and the cast drops all above the low eight
    // bits. A length of 300 gives AC, then 300 >> 7 = 2 gives 02. An empty text is a single zero
    // byte.
    for (; length >= 0x80; length >>= 7)
        bytes += static_cast<char>(length | 0x80);
    bytes += static_cast<char>(length);
    bytes += text;
}

const Layouts& FixedLayouts()
{
    // Built on the first call, and initialized once even if several threads arrive together.
    // Callers may keep the reference.
    static const Layouts layouts = BuildLayouts();
    return layouts;
}

}
