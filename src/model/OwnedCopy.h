#pragma once

#include <memory>

// Makes target hold its own copy of source, or nothing for null. The copy is made
// before the old object goes, so source may be the object target holds.
template <class T>
void SetOwnedCopy(std::unique_ptr<T>& target, const T* source)
{
    target = source ? std::make_unique<T>(*source) : nullptr;
}

// Brings a collection's element up to date after its row was written from item,
// which may be the element itself. False when there is no such element.
template <class T>
bool CopyIntoElement(T* element, const T& item)
{
    if (!element)
        return false;
    if (element != &item)
        element->CopyFrom(item);
    return true;
}
