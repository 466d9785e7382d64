#pragma once

#include <optional>

// Makes target hold its own copy of source, or nothing for null. The copy is made
// before the old value goes, so source may be the value target holds.
template <class T>
void SetOwnedCopy(std::optional<T>& target, const T* source)
{
    target = source ? std::optional<T>(*source) : std::nullopt;
}

// The value an owned copy holds, or null for none.
template <class T>
const T* OwnedValue(const std::optional<T>& owned)
{
    return owned ? &*owned : nullptr;
}

template <class T>
T* OwnedValue(std::optional<T>& owned)
{
    return owned ? &*owned : nullptr;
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
