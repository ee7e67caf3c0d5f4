#pragma once
// Subject<T>: a stream that its owner pushes values into. Values go, synchronously and in
// subscription order, to the subscribers present when OnNext starts. A subscriber may dispose itself
// or others during a notification (a disposed one hears nothing more); one added during it hears the
// next value. After OnCompleted/OnError new subscribers are told the end at once.
#include "rx/Observable.h"

#include <memory>
#include <vector>

namespace rx {

namespace detail {

/// The subscriber list shared by a subject and its subscriptions (which hold it weakly).
template <class T>
class SubjectCore : public std::enable_shared_from_this<SubjectCore<T>> {
public:
    struct Entry {
        Observer<T> observer;
        bool alive = true;
    };

    Disposable Subscribe(const Observer<T>& observer) {
        if (_stopped) {
            if (_error) {
                observer.OnError(_error);
            } else {
                observer.OnCompleted();
            }
            return {};
        }
        auto entry = std::make_shared<Entry>(Entry{observer, true});
        _entries.push_back(entry);
        return Disposable(std::make_shared<Subscription>(this->weak_from_this(), entry));
    }

    void OnNext(const T& value) {
        if (_stopped || _entries.empty()) return;
        auto keep = this->shared_from_this(); // a subscriber may destroy the subject's owner
        ++_depth;
        size_t n = _entries.size();
        for (size_t i = 0; i < n; ++i) {
            Entry* e = _entries[i].get(); // entries are only erased outside notifications
            if (e->alive) e->observer.OnNext(value);
        }
        --_depth;
        Compact();
    }

    void OnError(std::exception_ptr error) {
        if (_stopped) return;
        _stopped = true;
        _error = error;
        End([error](const Observer<T>& o) { o.OnError(error); });
    }

    void OnCompleted() {
        if (_stopped) return;
        _stopped = true;
        End([](const Observer<T>& o) { o.OnCompleted(); });
    }

    /// Forgets every subscriber without telling them.
    void Clear() {
        for (auto& e : _entries) e->alive = false;
        _dirty = true;
        Compact();
    }

    bool hasObservers() const {
        for (auto& e : _entries) {
            if (e->alive) return true;
        }
        return false;
    }
    bool isStopped() const { return _stopped; }
    size_t observerCount() const {
        size_t n = 0;
        for (auto& e : _entries) n += e->alive ? 1 : 0;
        return n;
    }

private:
    class Subscription : public IDisposable {
    public:
        Subscription(std::weak_ptr<SubjectCore> core, std::weak_ptr<Entry> entry)
            : _core(std::move(core)), _entry(std::move(entry)) {}
        void Dispose() override {
            auto entry = _entry.lock();
            if (!entry || !entry->alive) return;
            entry->alive = false;
            if (auto core = _core.lock()) {
                core->_dirty = true;
                core->Compact();
            }
        }

    private:
        std::weak_ptr<SubjectCore> _core;
        std::weak_ptr<Entry> _entry;
    };

    template <class F>
    void End(F tell) {
        auto keep = this->shared_from_this();
        auto entries = std::move(_entries);
        _entries.clear();
        for (auto& e : entries) {
            if (!e->alive) continue;
            e->alive = false;
            tell(e->observer);
        }
    }

    void Compact() {
        if (_depth > 0 || !_dirty) return;
        _dirty = false;
        std::erase_if(_entries, [](const std::shared_ptr<Entry>& e) { return !e->alive; });
    }

    std::vector<std::shared_ptr<Entry>> _entries;
    int _depth = 0;
    bool _dirty = false;
    bool _stopped = false;
    std::exception_ptr _error;
};

} // namespace detail

template <class T>
class Subject : public Operators<T, Subject<T>> {
public:
    Subject() : _core(std::make_shared<detail::SubjectCore<T>>()) {}
    /// A copy (a cloned component's field) is a new subject without subscribers.
    Subject(const Subject&) : Subject() {}
    Subject(Subject&&) noexcept = default;
    Subject& operator=(const Subject&) = delete;
    Subject& operator=(Subject&&) noexcept = default;

    void OnNext(const T& value) const { _core->OnNext(value); }
    void OnError(std::exception_ptr error) const { _core->OnError(error); }
    void OnCompleted() const { _core->OnCompleted(); }
    /// Ends without telling the subscribers; later values go nowhere.
    void Dispose() const {
        _core->Clear();
        _core->OnCompleted();
    }
    bool HasObservers() const { return _core->hasObservers(); }
    size_t observerCount() const { return _core->observerCount(); }

    Disposable SubscribeObserver(const Observer<T>& observer) const { return _core->Subscribe(observer); }
    Observable<T> AsObservable() const {
        auto core = _core;
        return Observable<T>::Create([core](const Observer<T>& o) { return core->Subscribe(o); });
    }
    operator Observable<T>() const { return AsObservable(); }

private:
    std::shared_ptr<detail::SubjectCore<T>> _core;
};

} // namespace rx
