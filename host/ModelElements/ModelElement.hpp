#pragma once

#include <unordered_set>

#include "Foundation/UniString.hpp"
#include "ModelElements/XQElement.hpp"

struct TRANMAT;
/// The host's selection and the environment of a transformation; elements that need them cast them.
struct SelType;
struct TransformEnv;

namespace EDB {
class DefaultElem;
}

namespace XQUtil {
class FieldMask;
}

namespace XQElem {

/// The receiver of what an integrity check finds.
class IntegrityCheckOperations {
public:
    virtual ~IntegrityCheckOperations() = default;

    /// A problem of the element, in words that a person can act on; `corrected` when the check repaired it.
    virtual void ReportProblem(const ODB::ConstRef<EDB::GeneralElem>& element, const QZ::UniString& problem,
                               bool corrected) = 0;
};

/// Whether an integrity check may repair what it finds.
enum class IntegrityCheckMode : Int32 { CheckOnly = 0, CheckAndCorrect = 1 };

/// The elements that one integrity check has examined, so that none is examined twice.
using CheckedElements = std::unordered_set<const ODB::Object*>;

/// An element of the 3D model: the base of walls, library-part objects and MEP elements.
///
/// Life cycle. A concrete class constructs the element with its own dynamic class; the element then has its
/// class's field defaults and no links. Its creation function links what the element owns (symbols, the
/// library-part reference, sub-elements) and fills it from tool settings with FillWithDefaults before the
/// element is added to a project. On-story visibility and add-on data are kept beside the element in objects
/// that it owns (OnStoryVisibilityObject, AddOnData), so they are saved, copied and deleted with it.
class ModelElement : public XQElement {
public:
    /// Abstract; the history adds nothing to XQElement's.
    static ODB::DynamicClass dynamicClass;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    ~ModelElement() override;

    /// Takes what the tool settings hold under the mask. Here only the class of the settings is checked:
    /// 0, or InvalidArgument (-50) for settings that are no model-element tool settings. Classes fill their
    /// own values after calling this one.
    virtual Int32 FillWithDefaults(const EDB::DefaultElem& defaults, const XQUtil::FieldMask& mask);

    /// Follows a transformation of the model (move, rotate, mirror, lift). An element without a placement of
    /// its own stays as it is; the selection and the environment may be null.
    virtual void Transform(const TRANMAT& tm, const SelType* selection, const TransformEnv* environment);

    /// The neighbour types through which the element tool tells elements of the class apart; 0 here.
    virtual UInt32 GetNeigType() const;
    virtual UInt32 GetNeigLineType() const;

    /// The element's own info string, besides what its tool settings give; empty here.
    virtual void GetOwnInfoString(QZ::UniString& infoString) const;
    /// The pen with which the element's section is drawn; 0, no pen, here.
    virtual Int16 GetMainPenForSectionDisplay() const;

    /// The main element of the hierarchy that the element belongs to: for a sub-element the nearest owner of
    /// the class that its class names (`XQElem::HierarchicalMainElemProperty`), else its topmost owner that
    /// is a model element; for a main element the element itself.
    ODB::Ref<ModelElement> GetHierarchicalMainElem();
    ODB::ConstRef<ModelElement> GetHierarchicalMainElem() const;

    /// Runs the element's integrity check once per check: true when it found nothing that is still wrong.
    static bool RunIntegrityCheck(const ODB::Ref<ModelElement>& element, CheckedElements& checked,
                                  IntegrityCheckOperations& operations, IntegrityCheckMode mode);

protected:
    explicit ModelElement(const ODB::DynamicClass* dynamicClass);
    ModelElement(const ModelElement& other);
    ModelElement& operator=(const ModelElement& other);

    /// Checks what every model element keeps: it needs a library-part reference when its class has a
    /// library-part extension, and calculated story visibility only while it has a home story (corrected by
    /// removing that data). True when nothing is left wrong. `flags` is passed on to the classes' checks.
    virtual bool CheckAndCorrect(CheckedElements& checked, IntegrityCheckOperations& operations, UInt32 flags,
                                 IntegrityCheckMode mode);
};

}  // namespace XQElem
