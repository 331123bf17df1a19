#include "classics/books.h"

namespace velmora {

std::u16string_view BookWord(Book book)
{
    switch (book) {
    case Book::Shijing:
        return u"诗经";
    case Book::Chuci:
        return u"楚辞";
    case Book::Tangshi:
        return u"唐诗";
    case Book::Songci:
        return u"宋词";
    case Book::All:
        break;
    }
    return u"全部";
}

std::u16string_view BookTitle(Book book)
{
    switch (book) {
    case Book::Shijing:
        return u"诗经";
    case Book::Chuci:
        return u"楚辞";
    case Book::Tangshi:
        return u"唐诗三百首";
    case Book::Songci:
        return u"宋词三百首";
    case Book::All:
        break;
    }
    return {};
}

std::optional<Book> BookNamed(std::string_view word)
{
    struct Named {
        std::string_view chinese;
        std::string_view pinyin;
        Book book;
    };
    static constexpr Named kNames[] = {
        {"诗经", "shijing", Book::Shijing},
        {"楚辞", "chuci", Book::Chuci},
        {"唐诗", "tangshi", Book::Tangshi},
        {"宋词", "songci", Book::Songci},
        {"全部", "classics", Book::All},
    };
    for (const Named &named : kNames) {
        if (word == named.chinese || word == named.pinyin)
            return named.book;
    }
    return std::nullopt;
}

}  // namespace velmora
