#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

/// Tells whether one particular Owner still lives. It is a slot and a generation, so it is cheap to copy and safe
/// to test for ever.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return _generation != 0 && _generations[_slot] == _generation; }
    /// Alive, or ended but not freed yet.
    bool IsReadable() const { return _generation != 0 && _generations[_slot] - _generation <= 1; }
    /// Whether this ever stood for an owner, alive or not.
    bool IsSet() const { return _generation != 0; }

    bool operator==(const Lifetime&) const = default;

    /// How many owners have ended so far. While it stands still, nothing has died.
    static std::uint64_t EndedCount() { return _endedCount; }

    /// Stands for no owner and carries a number from 1 up instead, as a reference read from a file carries the entry
    /// that it is linked to later. It is never alive.
    static Lifetime Placeholder(std::uint32_t number)
    {
        Lifetime placeholder;
        placeholder._slot = number;
        return placeholder;
    }
    /// The number of a placeholder; 0 for any other lifetime.
    std::uint32_t PlaceholderNumber() const { return _generation == 0 ? _slot : 0; }

private:
    friend class Owner;

    /// A slot's generation rises once when its owner ends and once more when it is freed.
    static inline std::vector<std::uint32_t> _generations;
    static inline std::vector<std::uint32_t> _freeSlots;
    static inline std::uint64_t _endedCount = 0;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Anything that flows, tweens, subscriptions and Refs can be tied to: scene objects, components, and plain classes
/// that derive from it. All of those stop when it ends.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    Lifetime Life() const { return _life; }
    bool IsAlive() const { return _life.IsAlive(); }

protected:
    /// Ends the lifetime ahead of the destructor. Harmless when repeated.
    void End();

private:
    friend class Container;

    Lifetime _life;
};

}
