#pragma once

#include "ModelElements/PluginToolRegistrator.hpp"

namespace MEPElem {

/// The registration of an element class's tool: one static object in the class's source file, after its
/// dynamic class. The host fills `Element::elemTypeId`, `Element::neig` (index 0) and `Element::onNeig`
/// (index 1) when it resolves the tools, and sets them back to 0 when the registration goes.
template <class Element>
class ElementToolRegistrator final : public XQElem::PluginToolRegistrator {
public:
    explicit ElementToolRegistrator(const QZ::ClassInfo& settingsClass)
        : PluginToolRegistrator(Element::dynamicClass, settingsClass, &Element::elemTypeId,
                                {{&Element::neig, 0}, {&Element::onNeig, 1}}) {}
};

}  // namespace MEPElem
