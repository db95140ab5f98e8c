#pragma once

#include "Foundation/Containers.hpp"
#include "Foundation/Types.hpp"

namespace ADB {

/// Receives the pens that elements use. Pens are numbered from 1; 0 means "no pen".
class IUsedPenCollection {
public:
    virtual ~IUsedPenCollection() = default;

    virtual void Add(Int16 pen) = 0;
};

/// Keeps each pen once, in the order of first use. Pen 0 is not kept.
class UsedPenCollection : public IUsedPenCollection {
public:
    void Add(Int16 pen) override;

    bool Contains(Int16 pen) const;
    const QZ::Array<Int16>& GetAll() const { return used; }

private:
    QZ::Array<Int16> used;
};

}  // namespace ADB
