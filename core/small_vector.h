#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace velmora {

// A vector that keeps its first N elements in itself and moves to the heap
// only past them: reading a name builds a few short lists, and allocating
// them took a third of the time (pinyin_bench).
template <typename T, std::size_t N>
class SmallVector {
public:
    SmallVector() = default;

    void push_back(T value)
    {
        if (m_size < N && m_heap.empty()) {
            m_inline[m_size++] = std::move(value);
            return;
        }
        if (m_heap.empty())
            m_heap.assign(std::make_move_iterator(m_inline.begin()), std::make_move_iterator(m_inline.begin() + m_size));
        m_heap.push_back(std::move(value));
        ++m_size;
    }

    T &emplace_back()
    {
        push_back(T());
        return back();
    }

    void clear()
    {
        m_heap.clear();
        m_size = 0;
    }

    T *begin() { return m_heap.empty() ? m_inline.data() : m_heap.data(); }
    T *end() { return begin() + m_size; }
    const T *begin() const { return m_heap.empty() ? m_inline.data() : m_heap.data(); }
    const T *end() const { return begin() + m_size; }
    T &back() { return begin()[m_size - 1]; }
    const T &operator[](std::size_t i) const { return begin()[i]; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

private:
    std::array<T, N> m_inline{};
    std::vector<T> m_heap;
    std::size_t m_size = 0;
};

}  // namespace velmora
