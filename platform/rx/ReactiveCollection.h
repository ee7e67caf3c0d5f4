/*
 * Wraps a vector that callers can read but not modify directly, so an edit has to go through a
 * method that changes the vector and then sends an event on the Subject for that kind of edit. Add
 * relies on Insert, and Remove on RemoveAt, so both paths publish alike. When an edit changes the
 * size, its own event goes out before the new count.
 */
#pragma once
// ReactiveCollection<T>: a list that publishes additions, removals, replacements, moves, resets and
// count changes, each after the list has changed.
#include "rx/Subject.h"

#include <stdexcept>
#include <vector>

namespace rx {

template <class T>
struct CollectionAddEvent {
    int index;
    T value;
};
template <class T>
struct CollectionRemoveEvent {
    // Position before the removal; by the time the event is sent, the next item, if there was one,
    // has moved into it.
    int index;
    T value;
};
template <class T>
struct CollectionReplaceEvent {
    int index;
    T oldValue;
    T newValue;
};
template <class T>
struct CollectionMoveEvent {
    int oldIndex;
    int newIndex;
    T value;
};

template <class T>
class ReactiveCollection {
public:
    ReactiveCollection() = default;
    explicit ReactiveCollection(std::vector<T> items) : _items(std::move(items)) {}
    /// A copy holds the same items and has no subscribers.
    ReactiveCollection(const ReactiveCollection& other) : _items(other._items) {}
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    int Count() const { return static_cast<int>(_items.size()); }
    // Bounds-checked: a negative index becomes a huge size_t, so at() throws std::out_of_range for
    // it too.
    const T& operator[](int index) const { return _items.at(static_cast<size_t>(index)); }
    // Edits can invalidate these iterators, so a loop body must not change the list, even through
    // a subscriber.
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    const std::vector<T>& items() const { return _items; }
    int IndexOf(const T& value) const {
        for (size_t i = 0; i < _items.size(); ++i) {
            if (_items[i] == value) return static_cast<int>(i);
        }
        return -1;
    }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    void Add(T value) { Insert(Count(), std::move(value)); }
    /// Throws std::out_of_range outside 0..Count().
    void Insert(int index, T value) {
        if (index < 0 || index > Count()) throw std::out_of_range("ReactiveCollection::Insert index");
        // Inserts a copy, which leaves `value` free to be moved into the event.
        _items.insert(_items.begin() + index, value);
        _add.OnNext({index, std::move(value)});
        _count.OnNext(Count());
    }
    /// Removes the first equal item; false when there is none.
    bool Remove(const T& value) {
        int index = IndexOf(value);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    void RemoveAt(int index) {
        // Copied before the erase because the event still needs it; at() also rejects a bad index
        // before anything changes.
        T old = _items.at(static_cast<size_t>(index));
        _items.erase(_items.begin() + index);
        _remove.OnNext({index, std::move(old)});
        _count.OnNext(Count());
    }
    // Publishes even when the new value equals the old one, and sends no count since the size
    // stays the same.
    void Set(int index, T value) {
        T old = _items.at(static_cast<size_t>(index));
        _items[static_cast<size_t>(index)] = value;
        _replace.OnNext({index, std::move(old), std::move(value)});
    }
    void Move(int oldIndex, int newIndex) {
        T value = _items.at(static_cast<size_t>(oldIndex));
        _items.erase(_items.begin() + oldIndex);
        // newIndex counts positions after the item is taken out: Move(0, 2) on A B C D leaves B C
        // D, then gives B C A D.
        _items.insert(_items.begin() + newIndex, value);
        _move.OnNext({oldIndex, newIndex, std::move(value)});
    }
    void Clear() {
        int before = Count();
        _items.clear();
        // Sent even if the list was already empty, whereas the count follows only if items were
        // dropped.
        _reset.OnNext(Unit{});
        if (before != 0) _count.OnNext(0);
    }

    Observable<CollectionAddEvent<T>> ObserveAdd() const { return _add.AsObservable(); }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return _remove.AsObservable(); }
    Observable<CollectionReplaceEvent<T>> ObserveReplace() const { return _replace.AsObservable(); }
    Observable<CollectionMoveEvent<T>> ObserveMove() const { return _move.AsObservable(); }
    Observable<Unit> ObserveReset() const { return _reset.AsObservable(); }
    Observable<int> ObserveCountChanged() const { return _count.AsObservable(); }

private:
    std::vector<T> _items;
    Subject<CollectionAddEvent<T>> _add;
    Subject<CollectionRemoveEvent<T>> _remove;
    Subject<CollectionReplaceEvent<T>> _replace;
    Subject<CollectionMoveEvent<T>> _move;
    Subject<Unit> _reset;
    Subject<int> _count;
};

} // namespace rx
