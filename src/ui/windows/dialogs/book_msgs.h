// The numbers the book window answers, and the sender of the book it opens.
#pragma once
#include <cstdint>

#include "core/msg_number.h"
#include "ui/window.h"

enum class BookMsg : int {
    kShowPage = 92,   // val1: the page
    kReadAloud = 93,  // val1: the page reading starts on
    kOpen = 94,       // val1: the book's id as a text, val2: read (246) or read aloud, val3: the page
    kClose = 114,
};

inline void SendOpenBook(UIWindow& book, UIWindow* from, const char* bookId, intptr_t how, intptr_t page) {
    book.SendMsg(from, MsgNo(BookMsg::kOpen), reinterpret_cast<intptr_t>(bookId), how, page, 0);
}
