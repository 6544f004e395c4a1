/*
 * Reads the groups, links each to its parent, and finds them by name or by exposed name. The
 * parent pointers point into _groups itself, so they hold only as long as that vector is not
 * resized.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Engine/Scene/Fields.h"

#include <fmt/core.h>

namespace Engine {

void AudioMixerGroup::Describe(Fields& fields)
{
    fields.Required("name", name);
    fields.Data("parent", parentName);
    fields.Data("exposedAs", exposedAs);
    fields.Data("volume", volume);
}

void AudioMixer::Describe(Fields& fields)
{
    fields.Required("groups", _groups);
    for (auto group = _groups.begin(); group != _groups.end(); ++group) {
        // Searches only the groups before this one. Parent links therefore run backwards and
        // cannot form a cycle, which lets Audio::GainOf walk them to an end.
        const auto findEarlier = [&](const std::string& name) {
            const auto found = std::ranges::find(_groups.begin(), group, name, &AudioMixerGroup::name);
            return found == group ? nullptr : &*found;
        };
        group->parent = findEarlier(group->parentName);
        // The later of two namesakes fails: in the list A, B, A the third group finds the first.
        fields.Check(!findEarlier(group->name), "groups", fmt::format("only one group named {}", group->name));
        fields.Check(group->parent || group->parentName.empty(), "groups",
            fmt::format("the parent of {} to be a group listed before it", group->name));
    }
}

const AudioMixerGroup& AudioMixer::Group(std::string_view name) const
{
    const auto found = std::ranges::find(_groups, name, &AudioMixerGroup::name);
    if (found == _groups.end())
        throw AssetError(fmt::format("{}: there is no mixer group named {}", Path(), name));
    return *found;
}

const AudioMixerGroup* AudioMixer::FindExposed(std::string_view parameter) const
{
    const auto found = std::ranges::find(_groups, parameter, &AudioMixerGroup::exposedAs);
    return found == _groups.end() ? nullptr : &*found;
}

}
