#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

template <class T>
class Roster;

/// The base of whatever can be on a Roster<T>. It leaves the roster when it is destroyed.
template <class T>
class RosterMember {
public:
    RosterMember() = default;
    RosterMember(const RosterMember&) = delete;
    RosterMember& operator=(const RosterMember&) = delete;

protected:
    ~RosterMember()
    {
        if (_roster)
            _roster->Remove(*this);
    }

private:
    friend class Roster<T>;

    Roster<T>* _roster = nullptr;
    std::size_t _slot = 0;
};

/// A list in order of joining that is cheap to join and leave. Adding or removing twice is harmless.
template <class T>
class Roster {
public:
    Roster() = default;
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;
    ~Roster()
    {
        for (RosterMember<T>* member : _slots) {
            if (member)
                member->_roster = nullptr;
        }
    }

    void Add(RosterMember<T>& member)
    {
        if (member._roster)
            return;
        if (_gapCount > _slots.size() / 2)
            CloseGaps();
        member._roster = this;
        member._slot = _slots.size();
        _slots.push_back(&member);
    }

    void Remove(RosterMember<T>& member)
    {
        if (member._roster != this)
            return;
        _slots[member._slot] = nullptr;
        member._roster = nullptr;
        ++_gapCount;
    }

    /// Calls `action(T&)`, which may remove members but not add any.
    template <class Action>
    void ForEach(Action&& action) const
    {
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            if (_slots[i])
                action(static_cast<T&>(*_slots[i]));
        }
    }

private:
    void CloseGaps()
    {
        std::erase(_slots, nullptr);
        for (std::size_t i = 0; i < _slots.size(); ++i)
            _slots[i]->_slot = i;
        _gapCount = 0;
    }

    std::vector<RosterMember<T>*> _slots;
    std::size_t _gapCount = 0;
};

}
