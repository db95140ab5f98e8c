#pragma once

#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace MEPElem {

class AssociativeTeeCrossSectionData;
class MEPElement;
class Tee;

/// The sizes and lengths of a tee (metres): width, height, straight length and DN of the main axis; width,
/// height, offset, connection length and DN of the branch. A tee whose main and branch follow circular
/// runs takes them from the closest entry of the dominant main run's branch table; otherwise the sizes come
/// from the runs its ports follow and the lengths from its library part. A tee that follows no run on a
/// port answers its ports' sizes. A plain value; it keeps no reference after construction.
class MEP_API TeeGeometryCalculator {
public:
    /// An element that is no tee is reported and has size 0.
    explicit TeeGeometryCalculator(const ODB::ConstRef<MEPElement>& tee);
    /// On behalf of the tee whose port owns the cross section.
    explicit TeeGeometryCalculator(const AssociativeTeeCrossSectionData& crossSection);

    double GetWidth() const { return mWidth; }
    double GetHeight() const { return mHeight; }
    double GetLength() const { return mLength; }
    const QZ::Optional<UInt32>& GetDN() const { return mDN; }
    double GetBranchWidth() const { return mBranchWidth; }
    double GetBranchHeight() const { return mBranchHeight; }
    double GetBranchOffset() const { return mBranchOffset; }
    double GetBranchLength() const { return mBranchLength; }
    const QZ::Optional<UInt32>& GetBranchDN() const { return mBranchDN; }

private:
    void Init(const ODB::ConstRef<Tee>& tee);
    void InitFromAssociativeDimensions(const ODB::ConstRef<Tee>& tee,
                                       const AssociativeTeeCrossSectionData& main,
                                       const AssociativeTeeCrossSectionData& branch);
    void InitFromPreference(const ODB::ConstRef<Tee>& tee, const AssociativeTeeCrossSectionData& main,
                            const AssociativeTeeCrossSectionData& branch);

    double mWidth = 0.0;
    double mHeight = 0.0;
    double mLength = 0.0;
    QZ::Optional<UInt32> mDN;
    double mBranchWidth = 0.0;
    double mBranchHeight = 0.0;
    double mBranchOffset = 0.0;
    double mBranchLength = 0.0;
    QZ::Optional<UInt32> mBranchDN;
};

}  // namespace MEPElem
