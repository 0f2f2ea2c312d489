#pragma once
// The object name a control is found by: in tests, by accessibility tools, in saved window state.

#include <QString>

// `object` named `name`, for building a control and naming it in one expression.
template <typename T>
T* Named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}
