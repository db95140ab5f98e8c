// The readers of the registered value classes: tool settings (binary and XML) and construction parameters.
// An input names the class, then holds the record; the object is made through the class's registered
// constructor, reads the record, and writes itself again, so that what the reader let in is used once.

#include <algorithm>

#include "Foundation/ClassInfo.hpp"
#include "Foundation/Object.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "ModelElements/ModelElementConstructionParameters.hpp"
#include "Targets/FuzzEnvironment.hpp"
#include "Targets/FuzzTargets.hpp"
#include "ToolSettings/DefaultElem.hpp"

namespace Fuzzing {

namespace {

/// The registered classes of that base that can be made, by name.
QZ::Array<const QZ::ClassInfo*> ConstructibleClasses(const QZ::ClassInfo* base) {
    QZ::Array<const QZ::ClassInfo*> classes;
    for (const QZ::ClassInfo* info : QZ::ClassInfo::GetAll()) {
        if (info->IsCompatibleWith(base) && info->GetProperties().Find<QZ::Constructor>() != nullptr) {
            classes.push_back(info);
        }
    }
    std::ranges::sort(classes, {}, &QZ::ClassInfo::GetName);
    return classes;
}

/// A new object of the named class of that base; null for any other name.
template <class Base>
QZ::Owner<Base> Make(std::string_view name) {
    const QZ::ClassInfo* info = QZ::ClassInfo::Find(name);
    if (info == nullptr || !info->IsCompatibleWith(Base::GetClassInfoStatic())) {
        return nullptr;
    }
    QZ::Owner<QZ::Object> object = info->CreateInstance();
    if (dynamic_cast<Base*>(object.get()) == nullptr) {
        return nullptr;
    }
    return QZ::Owner<Base>(static_cast<Base*>(object.release()));
}

template <class Base>
bool RunBinary(std::span<const UInt8> input) {
    Environment::Get();
    const NamedInput named = SplitNamedInput(input);
    const QZ::Owner<Base> object = Make<Base>(named.name);
    if (object == nullptr) {
        return false;
    }
    QZ::IChannel ic(named.data);
    if (QZ::Failed(object->Read(ic))) {
        return false;
    }
    QZ::OChannel oc;
    object->Write(oc);
    return true;
}

template <class Base>
QZ::Array<QZ::Bytes> BinarySeeds() {
    Environment::Get();
    QZ::Array<QZ::Bytes> seeds;
    for (const QZ::ClassInfo* info : ConstructibleClasses(Base::GetClassInfoStatic())) {
        const QZ::Owner<Base> object = Make<Base>(info->GetName());
        QZ::OChannel oc;
        if (object != nullptr && !QZ::Failed(object->Write(oc))) {
            seeds.push_back(JoinNamedInput(info->GetName(), oc.GetBytes()));
        }
    }
    return seeds;
}

bool RunSettingsXML(std::span<const UInt8> input) {
    Environment::Get();
    const NamedInput named = SplitNamedInput(input);
    const QZ::Owner<EDB::DefaultElem> settings = Make<EDB::DefaultElem>(named.name);
    if (settings == nullptr) {
        return false;
    }
    QZ::XMLIChannel ix(TextOf(named.data));
    if (QZ::Failed(settings->ReadXML(ix))) {
        return false;
    }
    QZ::XMLOChannel ox;
    settings->WriteXML(ox);
    return true;
}

QZ::Array<QZ::Bytes> SettingsXMLSeeds() {
    Environment::Get();
    QZ::Array<QZ::Bytes> seeds;
    for (const QZ::ClassInfo* info : ConstructibleClasses(&EDB::DefaultElem::classInfo)) {
        const QZ::Owner<EDB::DefaultElem> settings = Make<EDB::DefaultElem>(info->GetName());
        QZ::XMLOChannel ox;
        if (settings != nullptr && !QZ::Failed(settings->WriteXML(ox))) {
            seeds.push_back(JoinNamedInput(info->GetName(), BytesOf(ox.GetText())));
        }
    }
    return seeds;
}

}  // namespace

extern const Target ToolSettingsBinaryTarget{"tool-settings-binary", &RunBinary<EDB::DefaultElem>,
                                             &BinarySeeds<EDB::DefaultElem>};
extern const Target ToolSettingsXMLTarget{"tool-settings-xml", &RunSettingsXML, &SettingsXMLSeeds};
extern const Target ConstructionParametersTarget{"construction-parameters",
                                                 &RunBinary<XQElem::ModelElementConstructionParameters>,
                                                 &BinarySeeds<XQElem::ModelElementConstructionParameters>};

}  // namespace Fuzzing
