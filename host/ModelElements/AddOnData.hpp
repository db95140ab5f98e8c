#pragma once

#include "Foundation/Guid.hpp"
#include "Foundation/UniString.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "SharedProjects/Object.hpp"

namespace EDB {
class GeneralElem;
}

namespace XQElem {

class ModelElement;

/// Texts that add-ons attach to a model element, each under the add-on's GUID, kept in an object that the
/// element owns (made on first use), so they are saved, copied and deleted with it.
class AddOnData : public JZ::Object {
public:
    static ODB::DynamicClass dynamicClass;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }

    AddOnData();
    AddOnData(const AddOnData& other);
    ~AddOnData() override;

    /// Replaces what the add-on attached before. Nothing for a null element.
    static void Set(const ODB::Ref<ModelElement>& element, const QZ::Guid& addOn, const QZ::UniString& data);
    /// Nothing when the add-on attached nothing to the element.
    static QZ::Optional<QZ::UniString> Get(const ODB::ConstRef<ModelElement>& element, const QZ::Guid& addOn);

    /// Removes all the element's add-on data.
    static void Clear(const ODB::Ref<ModelElement>& element);
    /// The same for the element and, through their owner links, for all its sub-elements, as after a new
    /// element with its parts has been made from tool settings.
    static void ClearElemAndSubElemsAddOnData(const ODB::Ref<EDB::GeneralElem>& element);
};

}  // namespace XQElem
