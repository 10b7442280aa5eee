#pragma once
// A growable list of plain records, addressed from 1 like every table of
// the workbench. Copying a table copies its records (and with them their
// texts and nested lists).
#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

template <class T>
class Table {
public:
    Table() = default;
    Table(std::initializer_list<T> items) : items_(items) {}

    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }

    // 1-based access; index 1 is the first record.
    T& operator[](int index)
    {
        assert(index >= 1 && index <= size());
        return items_[static_cast<std::size_t>(index - 1)];
    }
    const T& operator[](int index) const
    {
        assert(index >= 1 && index <= size());
        return items_[static_cast<std::size_t>(index - 1)];
    }
    bool valid(int index) const { return index >= 1 && index <= size(); }

    T& first() { return (*this)[1]; }
    T& last() { return (*this)[size()]; }
    const T& last() const { return (*this)[size()]; }

    void append(T item) { items_.push_back(std::move(item)); }
    // Inserts so that the new record gets the given index (1 .. size()+1).
    void insertAt(int index, T item)
    {
        assert(index >= 1 && index <= size() + 1);
        items_.insert(items_.begin() + (index - 1), std::move(item));
    }
    // Removes one record; the records behind it move up by one.
    void removeAt(int index)
    {
        assert(valid(index));
        items_.erase(items_.begin() + (index - 1));
    }
    void clear() { items_.clear(); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    std::vector<T>& items() { return items_; }
    const std::vector<T>& items() const { return items_; }

    friend bool operator==(const Table&, const Table&) = default;

private:
    std::vector<T> items_;
};
