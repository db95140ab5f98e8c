#pragma once

#include <functional>

#include "ElementDatabase/StoryWithRange.hpp"
#include "Foundation/Extension.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace EDB {
class FloorStructure;
class GeneralElem;
}  // namespace EDB

/// The view that asks a story question; the host's own, which extensions may ignore.
struct StoryViewContext;

namespace XQElem::Extensions {

/// Answers on which stories the elements of a class are drawn and exist: one static object per class,
/// registered for the class information it gets. The floor structure in which stories are counted comes from
/// a provider, so that it is looked up only when an answer needs it.
class IElemVisibilityExtension : public QZ::ClassExtension {
public:
    using FloorStructureProvider = std::function<ODB::ConstRef<EDB::FloorStructure>()>;

    explicit IElemVisibilityExtension(const QZ::ClassInfo* elementClass)
        : QZ::ClassExtension(elementClass, typeid(IElemVisibilityExtension)) {}

    static const IElemVisibilityExtension* Find(const QZ::ClassInfo* elementClass) {
        return QZ::ClassExtension::Find<IElemVisibilityExtension>(elementClass);
    }

    /// Whether the element is drawn on the story, whose number and range are given.
    virtual bool IsShownOnStory(const EDB::StoryWithRange& story,
                                const ODB::ConstRef<EDB::GeneralElem>& element,
                                const StoryViewContext* context,
                                const FloorStructureProvider& structure) const = 0;
    /// The same for a story given by its number in the structure; false for a number without a story.
    virtual bool IsVisibleOnStory(const ODB::ConstRef<EDB::GeneralElem>& element, Int16 story,
                                  const FloorStructureProvider& structure) const = 0;
    /// Whether the element's cover fill is drawn on the story.
    virtual bool IsCoverFillVisibleOnStory(const ODB::ConstRef<EDB::GeneralElem>& element, Int16 story,
                                           const FloorStructureProvider& structure) const = 0;
    /// Whether the element reaches into the story.
    virtual bool IsExistOnStory(const ODB::ConstRef<EDB::GeneralElem>& element, Int16 story,
                                const FloorStructureProvider& structure) const = 0;
    /// Whether it reaches into any story from `first` to `last`, both included.
    virtual bool IsExistInStoryInterval(const ODB::ConstRef<EDB::GeneralElem>& element, Int16 first,
                                        Int16 last, const FloorStructureProvider& structure) const = 0;
    /// The story on which the element is edited: its home story, counted in the structure.
    virtual Int16 GetShowStory(const ODB::ConstRef<EDB::GeneralElem>& element,
                               const FloorStructureProvider& structure) const = 0;
};

/// The host's answers for elements whose story visibility the host keeps (OnStoryVisibilityObject): a manual
/// element is drawn on the stories its record names; an automatic one on the stories its calculated extent
/// reaches into by more than the length tolerance, a flat one on the story at whose level it lies, and one
/// that lies wholly below the lowest or above the highest story on that story. An element that is no model
/// element, or has no data, is drawn on its home story only. It exists on the stories its extent reaches
/// into, or on its home story.
class GeneralElemVisibilityExtension : public IElemVisibilityExtension {
public:
    using IElemVisibilityExtension::IElemVisibilityExtension;

    bool IsShownOnStory(const EDB::StoryWithRange& story, const ODB::ConstRef<EDB::GeneralElem>& element,
                        const StoryViewContext* context,
                        const FloorStructureProvider& structure) const override;
    bool IsVisibleOnStory(const ODB::ConstRef<EDB::GeneralElem>& element, Int16 story,
                          const FloorStructureProvider& structure) const override;
    bool IsCoverFillVisibleOnStory(const ODB::ConstRef<EDB::GeneralElem>& element, Int16 story,
                                   const FloorStructureProvider& structure) const override;
    bool IsExistOnStory(const ODB::ConstRef<EDB::GeneralElem>& element, Int16 story,
                        const FloorStructureProvider& structure) const override;
    bool IsExistInStoryInterval(const ODB::ConstRef<EDB::GeneralElem>& element, Int16 first, Int16 last,
                                const FloorStructureProvider& structure) const override;
    Int16 GetShowStory(const ODB::ConstRef<EDB::GeneralElem>& element,
                       const FloorStructureProvider& structure) const override;
};

}  // namespace XQElem::Extensions
