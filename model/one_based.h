// Arrays indexed from 1, sized at run time. A problem of up to InlineCount rows and columns
// (every problem the console shows) keeps its entries inline, with no allocation; a larger one
// moves them to the heap. The capacity is what the index checks hold an index to: a count of
// rows or columns is the problem's own, at most the capacity.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

#include "model/problem_sizes.h"

namespace transport {

inline constexpr int InlineCount = ConsoleMaxDim;  // rows, and columns, kept inline
inline constexpr int InlineCells = 2 * InlineCount;  // cells of a list kept inline: a basis of 6 x 6 and more

// Index checks are on in debug and sanitizer builds; a release build reads unchecked.
#if !defined(NDEBUG) || defined(TRANSPORT_CHECK_INDEX)
#define TRANSPORT_INDEX_CHECKS 1
#endif

[[noreturn]] void IndexOutOfRange(int index, int high);

inline void CheckIndex([[maybe_unused]] int index, [[maybe_unused]] int high) {
#ifdef TRANSPORT_INDEX_CHECKS
    if (index < 1 || index > high) IndexOutOfRange(index, high);
#endif
}

[[noreturn]] void NotInline();

// An array read at its inline place holds its entries there.
inline void CheckInline([[maybe_unused]] bool isInline) {
#ifdef TRANSPORT_INDEX_CHECKS
    if (!isInline) NotInline();
#endif
}

// Entries 1..Capacity(), Inline of them kept inline. Cleared: a new entry is T{}; otherwise the inline entries are left as
// they come, for the values and lists the method's steps return, each entry written before it
// is read, so that making the result costs no clearing.
template <typename T, bool Cleared = true, int Inline = InlineCount>
class Vector {
public:
    Vector() : data_(inline_) {
        if constexpr (Cleared) Fill(inline_, Inline);
    }
    explicit Vector(int capacity) : Vector() { Reserve(capacity); }
    Vector(const Vector& other) : data_(inline_) { CopyFrom(other); }
    Vector& operator=(const Vector& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    // A moved vector on the heap hands its entries over (and is left empty, inline); one kept
    // inline is copied.
    Vector(Vector&& other) noexcept : data_(inline_) { MoveFrom(other); }
    Vector& operator=(Vector&& other) noexcept {
        if (this != &other) MoveFrom(other);
        return *this;
    }

    T& operator[](int index) {
        CheckIndex(index, capacity_);
        return data_[index - 1];
    }
    const T& operator[](int index) const {
        CheckIndex(index, capacity_);
        return data_[index - 1];
    }
    int Capacity() const { return static_cast<int>(capacity_); }
    // Entry index of a vector kept inline, for code that never sees more than Inline entries
    // (the table on the screen): read at its fixed place, with no pointer to load.
    const T& InlineAt(int index) const {
        CheckInline(IsInline());
        CheckIndex(index, Inline);
        return inline_[index - 1];
    }
    T& InlineAt(int index) {
        CheckInline(IsInline());
        CheckIndex(index, Inline);
        return inline_[index - 1];
    }
    bool IsInline() const { return data_ == inline_; }

    // Room for entries 1..capacity at least; the entries there keep their values.
    void Reserve(int capacity) {
        if (capacity <= capacity_) return;
        std::unique_ptr<T[]> heap(new T[static_cast<size_t>(capacity)]());
        for (ptrdiff_t k = 0; k < capacity_; ++k) heap[k] = data_[k];
        heap_ = std::move(heap);
        data_ = heap_.get();
        capacity_ = capacity;
    }

private:
    static void Fill(T* items, ptrdiff_t count) {
        for (ptrdiff_t k = 0; k < count; ++k) items[k] = T{};
    }
    void MoveFrom(Vector& other) {
        if (other.IsInline()) {
            CopyFrom(other);
            return;
        }
        heap_ = std::move(other.heap_);
        data_ = heap_.get();
        capacity_ = other.capacity_;
        other.data_ = other.inline_;
        other.capacity_ = Inline;
        if constexpr (Cleared) Fill(other.inline_, Inline);
    }
    void CopyFrom(const Vector& other) {
        if (other.capacity_ > Inline) {
            if (other.capacity_ != capacity_ || heap_ == nullptr) {
                heap_.reset(new T[static_cast<size_t>(other.capacity_)]);
                data_ = heap_.get();
            }
        } else {
            heap_.reset();
            data_ = inline_;
        }
        capacity_ = other.capacity_;
        Copy(data_, other.data_, capacity_);
    }
    static void Copy(T* to, const T* from, ptrdiff_t count) {
        if constexpr (std::is_trivially_copyable_v<T>)
            std::memcpy(static_cast<void*>(to), from, static_cast<size_t>(count) * sizeof(T));
        else
            for (ptrdiff_t k = 0; k < count; ++k) to[k] = from[k];
    }

    T* data_;
    ptrdiff_t capacity_ = Inline;  // not an int: the stores of int entries cannot touch it
    T inline_[Inline];
    std::unique_ptr<T[]> heap_;
};

// One row of a Matrix: entries 1..columns.
template <typename T>
class MatrixRow {
public:
    MatrixRow(T* items, [[maybe_unused]] int columns)
        : items_(items)
#ifdef TRANSPORT_INDEX_CHECKS
          ,
          columns_(columns)
#endif
    {
    }
    T& operator[](int j) const {
#ifdef TRANSPORT_INDEX_CHECKS
        CheckIndex(j, columns_);
#endif
        return items_[j - 1];
    }

private:
    T* items_;
#ifdef TRANSPORT_INDEX_CHECKS
    int columns_;
#endif
};

// Entries [1..Rows()][1..Columns()], row by row; see Vector for Cleared.
template <typename T, bool Cleared = true>
class Matrix {
public:
    Matrix() : data_(inline_) {
        if constexpr (Cleared)
            for (T& item : inline_) item = T{};
    }
    Matrix(int rows, int columns) : Matrix() { Reserve(rows, columns); }
    Matrix(const Matrix& other) : data_(inline_) { CopyFrom(other); }
    Matrix& operator=(const Matrix& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    // As Vector's: a matrix on the heap hands its entries over, one kept inline is copied.
    Matrix(Matrix&& other) noexcept : data_(inline_) { MoveFrom(other); }
    Matrix& operator=(Matrix&& other) noexcept {
        if (this != &other) MoveFrom(other);
        return *this;
    }

    MatrixRow<T> operator[](int i) {
        CheckIndex(i, Rows());
        return MatrixRow<T>(data_ + (i - 1) * stride_, Columns());
    }
    MatrixRow<const T> operator[](int i) const {
        CheckIndex(i, Rows());
        return MatrixRow<const T>(data_ + (i - 1) * stride_, Columns());
    }
    int Rows() const { return static_cast<int>(rows_); }
    int Columns() const { return static_cast<int>(stride_); }
    // Row i of a matrix kept inline, for code that never sees more than InlineCount rows and
    // columns (the table on the screen): at its fixed place and stride, with nothing to load.
    MatrixRow<const T> InlineRow(int i) const {
        CheckInline(IsInline());
        CheckIndex(i, InlineCount);
        return MatrixRow<const T>(inline_ + (i - 1) * InlineCount, InlineCount);
    }
    MatrixRow<T> InlineRow(int i) {
        CheckInline(IsInline());
        CheckIndex(i, InlineCount);
        return MatrixRow<T>(inline_ + (i - 1) * InlineCount, InlineCount);
    }
    bool IsInline() const { return data_ == inline_; }

    // Room for rows x columns at least; the entries there keep their values.
    void Reserve(int rows, int columns) {
        if (rows <= rows_ && columns <= stride_) return;
        const ptrdiff_t newRows = rows > rows_ ? rows : rows_;
        const ptrdiff_t newStride = columns > stride_ ? columns : stride_;
        std::unique_ptr<T[]> heap(new T[static_cast<size_t>(newRows * newStride)]());
        for (ptrdiff_t i = 0; i < rows_; ++i)
            for (ptrdiff_t j = 0; j < stride_; ++j) heap[i * newStride + j] = data_[i * stride_ + j];
        heap_ = std::move(heap);
        data_ = heap_.get();
        rows_ = newRows;
        stride_ = newStride;
    }

private:
    void MoveFrom(Matrix& other) {
        if (other.IsInline()) {
            CopyFrom(other);
            return;
        }
        heap_ = std::move(other.heap_);
        data_ = heap_.get();
        rows_ = other.rows_;
        stride_ = other.stride_;
        other.data_ = other.inline_;
        other.rows_ = InlineCount;
        other.stride_ = InlineCount;
        if constexpr (Cleared)
            for (T& item : other.inline_) item = T{};
    }
    void CopyFrom(const Matrix& other) {
        const ptrdiff_t count = other.rows_ * other.stride_;
        if (other.data_ != other.inline_) {
            if (heap_ == nullptr || count != rows_ * stride_) heap_.reset(new T[static_cast<size_t>(count)]);
            data_ = heap_.get();
        } else {
            heap_.reset();
            data_ = inline_;
        }
        rows_ = other.rows_;
        stride_ = other.stride_;
        if constexpr (std::is_trivially_copyable_v<T>)
            std::memcpy(static_cast<void*>(data_), other.data_, static_cast<size_t>(count) * sizeof(T));
        else
            for (ptrdiff_t k = 0; k < count; ++k) data_[k] = other.data_[k];
    }

    T* data_;
    ptrdiff_t rows_ = InlineCount;
    ptrdiff_t stride_ = InlineCount;  // the columns
    T inline_[InlineCount * InlineCount];
    std::unique_ptr<T[]> heap_;
};

// Row i of m, or entry k of v: at the fixed inline place when Fixed (the caller has checked
// that the arrays are inline, once for a whole step), through the array's pointer otherwise.
template <bool Fixed, typename M>
auto RowOf(M& m, int i) {
    if constexpr (Fixed)
        return m.InlineRow(i);
    else
        return m[i];
}
template <bool Fixed, typename V>
decltype(auto) EntryOf(V& v, int k) {
    if constexpr (Fixed)
        return v.InlineAt(k);
    else
        return v[k];
}

// A count of rows or columns as a step reads it: for the arrays at their fixed places (Fixed)
// bounded by InlineCount, which such a step never exceeds (the order has checked it), so that
// the compiler knows its loops' bound; otherwise as it is.
template <bool Fixed>
int CountOf(int count) {
    if constexpr (Fixed)
        return count < InlineCount ? count : InlineCount;
    else
        return count;
}

// A set of whole numbers 1..Capacity() as bits, kept in 64-bit words; the console's sizes in
// one word inline.
class BitSet {
public:
    using Word = uint64_t;
    static constexpr int WordBits = 64;

    BitSet() : data_(inline_) {}
    explicit BitSet(int capacity) : BitSet() { Reserve(capacity); }
    BitSet(const BitSet& other) : data_(inline_) { CopyFrom(other); }
    BitSet& operator=(const BitSet& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }

    // The words that hold 0..capacity (bit 0 of word 0 is never set).
    static int WordsFor(int capacity) { return capacity / WordBits + 1; }
    int Words() const { return static_cast<int>(words_); }
    Word& WordAt(int w) { return data_[w]; }
    Word WordAt(int w) const { return data_[w]; }

    void Reserve(int capacity) {
        const ptrdiff_t words = WordsFor(capacity);
        if (words <= words_) return;
        std::unique_ptr<Word[]> heap(new Word[static_cast<size_t>(words)]());
        for (ptrdiff_t w = 0; w < words_; ++w) heap[w] = data_[w];
        heap_ = std::move(heap);
        data_ = heap_.get();
        words_ = words;
    }
    void Add(int k) { data_[k / WordBits] |= Word{1} << (k % WordBits); }
    void Remove(int k) { data_[k / WordBits] &= ~(Word{1} << (k % WordBits)); }
    bool Has(int k) const { return (data_[k / WordBits] >> (k % WordBits) & 1u) != 0; }
    void Clear() {
        for (ptrdiff_t w = 0; w < words_; ++w) data_[w] = 0;
    }

private:
    void CopyFrom(const BitSet& other) {
        if (other.words_ > 1) {
            if (heap_ == nullptr || words_ != other.words_) heap_.reset(new Word[static_cast<size_t>(other.words_)]);
            data_ = heap_.get();
        } else {
            heap_.reset();
            data_ = inline_;
        }
        words_ = other.words_;
        for (ptrdiff_t w = 0; w < words_; ++w) data_[w] = other.data_[w];
    }

    Word* data_;
    ptrdiff_t words_ = 1;
    Word inline_[1] = {0};
    std::unique_ptr<Word[]> heap_;
};

// A set of columns for every row: bit j of row i, rows 1..Rows(), each row in Words() words of
// 64 bits (bit 0 of the first never set); uncleared, each row's words written before they are
// read.
class RowBitSets {
public:
    using Word = BitSet::Word;
    static constexpr int WordBits = BitSet::WordBits;

    void Reserve(int rows, int columns) {
        words_ = BitSet::WordsFor(columns);
        word_.Reserve(rows, static_cast<int>(words_));
    }
    int Words() const { return static_cast<int>(words_); }
    Word& WordAt(int i, int w) { return word_[i][w + 1]; }
    Word WordAt(int i, int w) const { return word_[i][w + 1]; }
    bool Has(int i, int j) const { return (WordAt(i, j / WordBits) >> (j % WordBits) & 1u) != 0; }
    // Row i's first word and Has for the console's sizes (see Matrix::InlineRow).
    Word InlineWord(int i) const { return word_.InlineRow(i)[1]; }
    Word& InlineWord(int i) { return word_.InlineRow(i)[1]; }
    bool InlineHas(int i, int j) const { return (InlineWord(i) >> j & 1u) != 0; }

private:
    Matrix<Word, false> word_;
    ptrdiff_t words_ = 1;
};

}  // namespace transport
