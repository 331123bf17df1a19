#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace velmora {

// The four books given names are drawn from. All draws from the four: a book
// first, each as likely, then a line of it.
enum class Book { Shijing, Chuci, Tangshi, Songci, All };

// The four books themselves, in their order.
inline constexpr std::array<Book, 4> kBooks = {Book::Shijing, Book::Chuci, Book::Tangshi, Book::Songci};

// How a user names a book: 诗经, 楚辞, 唐诗, 宋词, and 全部 for All.
std::u16string_view BookWord(Book book);

// A book's title as a source cites it: 诗经, 楚辞, 唐诗三百首, 宋词三百首; empty
// for All.
std::u16string_view BookTitle(Book book);

// The book a command-line word names, in UTF-8: 诗经, 楚辞, 唐诗, 宋词 or their
// pinyin (shijing, chuci, tangshi, songci), and classics for All.
std::optional<Book> BookNamed(std::string_view word);

}  // namespace velmora
