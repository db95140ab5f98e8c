#pragma once

#include "Foundation/Containers.hpp"
#include "Foundation/Extension.hpp"
#include "ToolSettings/SymbDefault.hpp"

namespace XQElem {

/// Tells the host that settings of a class hold symbol settings of their own (the main symbol of an element's
/// settings), and hands out copies of them. One static object per class, registered for that class and the
/// classes derived from it.
class OwnedSymbDefaultExtension : public QZ::ClassExtension {
public:
    explicit OwnedSymbDefaultExtension(const QZ::ClassInfo& extended)
        : ClassExtension(&extended, typeid(OwnedSymbDefaultExtension)) {}

    /// A new copy of the symbol settings that `owner` holds; null when it holds none.
    virtual QZ::Ref<SymbDefault, QZ::Counter> GetOwnedSymbDefault(const EDB::DefaultElem& owner) const = 0;

    /// The extension for the class of the settings or its nearest base; null when there is none.
    static const OwnedSymbDefaultExtension* Find(const EDB::DefaultElem& settings) {
        return ClassExtension::Find<OwnedSymbDefaultExtension>(settings.GetClassInfo());
    }
};

/// A copy of the symbol settings that the settings hold, through the extension of their class; null when
/// their class has none.
QZ::Ref<SymbDefault, QZ::Counter> GetOwnedSymbDefault(const EDB::DefaultElem& settings);

}  // namespace XQElem
