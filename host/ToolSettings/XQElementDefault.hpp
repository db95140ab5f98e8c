#pragma once

#include "ToolSettings/DefaultElem.hpp"

namespace XQElem {

/// The tool settings of every element of the model. Besides the base they hold the story on which the tool
/// works, which belongs to the tool rather than to the settings: comparing ignores it and copying under a
/// mask never takes it.
class XQElementDefault : public EDB::DefaultElem {
public:
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }

    Int16 GetStory() const { return story; }
    void SetStory(Int16 newStory) { story = newStory; }

    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name = {},
                           Int32 flags = 0) const override;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;

protected:
    explicit XQElementDefault(const QZ::ClassInfo& ownClass) : DefaultElem(ownClass) {}
    XQElementDefault(const XQElementDefault& other) = default;
    XQElementDefault& operator=(const XQElementDefault& other) = default;

private:
    Int16 story = 0;
};

}  // namespace XQElem
