#pragma once

namespace JZ {

/// An object that a client of a shared project may create on its own. Until the server has it, the object
/// is client-created; the reconciliation after a receive tells such objects from the server's.
class IClientCreatableObject {
public:
    virtual ~IClientCreatableObject() = default;

    virtual bool IsClientCreated() const = 0;
    virtual void SetClientCreated(bool clientCreated) = 0;

protected:
    IClientCreatableObject() = default;
    IClientCreatableObject(const IClientCreatableObject&) = default;
    IClientCreatableObject& operator=(const IClientCreatableObject&) = default;
};

}  // namespace JZ
