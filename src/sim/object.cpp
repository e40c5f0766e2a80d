/*
 * Counts references by hand: an object is deleted when its last reference is dropped, and the list
 * keeps one reference for each element it stores. The text helpers at the end copy strings into
 * UTF-16.
 */
#include "sim/object.h"

#include <algorithm>

namespace sim {

namespace {
int s_liveCount = 0;
}

Object::Counted::Counted() { ++s_liveCount; }
Object::Counted::~Counted() { --s_liveCount; }

int Object::LiveCount() { return s_liveCount; }

void Object::RemoveRef() {
    if (--m_refCount == 0) delete this;
}

void ObjList::Set(int zIndex, Object* zItem) {
    if (!Valid(zIndex) || !zItem) return;
    // Taken before the old item is released: putting an object back into its own slot would
    // otherwise drop a count of 1 to 0 and delete it.
    zItem->AddRef();
    m_items[zIndex]->RemoveRef();
    m_items[zIndex] = zItem;
}

void ObjList::Add(Object* zItem) {
    if (!zItem) return;
    zItem->AddRef();
    m_items.push_back(zItem);
}

void ObjList::Clear() {
    // The list is already empty when the releases run, so a destructor that reaches back into it
    // finds no dangling pointers.
    std::vector<Object*> items;
    items.swap(m_items);
    for (Object* item : items) item->RemoveRef();
}

void ObjList::Insert(int zIndex, Object* zItem) {
    // An index equal to Count() is allowed and appends.
    if (!zItem || zIndex < 0 || zIndex > Count()) return;
    zItem->AddRef();
    m_items.insert(m_items.begin() + zIndex, zItem);
}

void ObjList::RemoveAt(int zIndex) {
    if (!Valid(zIndex)) return;
    Object* item = m_items[zIndex];
    m_items.erase(m_items.begin() + zIndex);
    item->RemoveRef();
}

int ObjList::IndexOf(const Object* zItem) const {
    auto found = std::find(m_items.begin(), m_items.end(), zItem);
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

void ObjList::Reverse() { std::reverse(m_items.begin(), m_items.end()); }

std::u16string FromC16(const KvChar16* zText) {
    std::u16string text;
    if (!zText) return text;
    for (const KvChar16* c = zText; *c; ++c) text.push_back(static_cast<char16_t>(*c));
    return text;
}

std::u16string ToU16(const char* zAscii) {
    std::u16string text;
    for (const char* c = zAscii; *c; ++c) text.push_back(static_cast<char16_t>(*c));
    return text;
}

}  // namespace sim
