#pragma once

#include <any>
#include <bit>
#include <cstring>
#include <limits>
#include <span>
#include <string_view>
#include <type_traits>

#include "Foundation/ClassInfo.hpp"
#include "Foundation/Containers.hpp"
#include "Foundation/ErrorCode.hpp"
#include "Foundation/ErrorStatus.hpp"
#include "Foundation/Guid.hpp"
#include "Foundation/UniString.hpp"

namespace QZ {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to channels as they are.");

using Bytes = Array<UInt8>;

/// What input and output channels share. The status is sticky: after the first failure every operation does
/// nothing and returns that failure, so a run of reads or writes needs one test at its end.
class Channel {
public:
    ErrorCode GetStatus() const { return status.GetCode(); }
    const ErrorStatus& GetErrorStatus() const { return status; }

    /// Records a failure unless there already is one, and returns the channel's status.
    ErrorCode Fail(ErrorCode code, UniString message);

    /// State that the values on this channel share, such as a table of names written once. There is one of
    /// each type, default-constructed on first use, at a stable address.
    template <class T>
    T& GetContext() {
        for (const Owner<std::any>& context : contexts) {
            if (T* found = std::any_cast<T>(context.get())) {
                return *found;
            }
        }
        return contexts.emplace_back(std::make_unique<std::any>())->emplace<T>();
    }

private:
    ErrorStatus status;
    Array<Owner<std::any>> contexts;
};

/// Reads the binary form of values from bytes that the caller keeps alive. A failed read of a number, GUID or
/// text leaves it as it was.
class IChannel : public Channel {
public:
    explicit IChannel(std::span<const UInt8> bytes) : next(bytes.data()), end(bytes.data() + bytes.size()) {}
    explicit IChannel(Bytes&&) = delete;

    /// The bytes left in the innermost open frame, or in the channel.
    std::size_t GetRemaining() const { return static_cast<std::size_t>(end - next); }

    ErrorCode ReadBytes(void* target, std::size_t count) {
        if (Failed(GetStatus()) || count > GetRemaining()) {
            return FailAtEnd();
        }
        std::memcpy(target, next, count);
        next += count;
        return NoError;
    }

    /// Reads any value for which there is a `QZ::Read` overload.
    template <class T>
    ErrorCode Read(T& value);

    template <class Stored, class Enum>
    ErrorCode ReadEnum(Enum& value) {
        Stored stored{};
        if (!Failed(Read(stored))) {
            value = static_cast<Enum>(stored);
        }
        return GetStatus();
    }

private:
    friend class InputFrame;

    ErrorCode FailAtEnd();

    const UInt8* next;
    const UInt8* end;
};

/// Collects the binary form of values in memory.
class OChannel : public Channel {
public:
    /// Writing more than `capacity` bytes fails, as on a full disk.
    explicit OChannel(std::size_t capacity = std::numeric_limits<std::size_t>::max()) : capacity(capacity) {}

    std::span<const UInt8> GetBytes() const { return {buffer.get(), size}; }

    /// Makes the frames of a class carry an older version, for readers of an earlier release.
    void RequestVersion(const ClassInfo* classInfo, ClassVersion version);

    ErrorCode WriteBytes(const void* source, std::size_t count) {
        if (Failed(GetStatus()) || (count > reserved - size && Failed(Grow(count)))) {
            return GetStatus();
        }
        std::memcpy(buffer.get() + size, source, count);
        size += count;
        return NoError;
    }

    /// Writes any value for which there is a `QZ::Write` overload.
    template <class T>
    ErrorCode Write(const T& value);

    template <class Stored, class Enum>
    ErrorCode WriteEnum(Enum value) {
        return Write(static_cast<Stored>(value));
    }

private:
    friend class OutputFrame;

    ErrorCode Grow(std::size_t count);

    Owner<UInt8[]> buffer;
    std::size_t size = 0;
    std::size_t reserved = 0;
    std::size_t capacity;
    Array<Pair<const ClassInfo*, ClassVersion>> requestedVersions;
};

// The binary forms. A class takes part through its `Read` and `Write` members, any other type through a pair
// of overloads in this namespace. Enumerations have no form of their own: use ReadEnum and WriteEnum.

template <class T>
    requires std::is_arithmetic_v<T>
ErrorCode Read(IChannel& ic, T& number) {
    return ic.ReadBytes(&number, sizeof(T));
}

template <class T>
    requires std::is_arithmetic_v<T>
ErrorCode Write(OChannel& oc, const T& number) {
    return oc.WriteBytes(&number, sizeof(T));
}

template <class T>
    requires requires(T value, IChannel ic) { value.Read(ic); }
ErrorCode Read(IChannel& ic, T& value) {
    return value.Read(ic);
}

template <class T>
    requires requires(const T value, OChannel oc) { value.Write(oc); }
ErrorCode Write(OChannel& oc, const T& value) {
    return value.Write(oc);
}

/// One byte; anything but 0 is true.
ErrorCode Read(IChannel& ic, bool& flag);

ErrorCode Read(IChannel& ic, Guid& guid);
ErrorCode Write(OChannel& oc, const Guid& guid);

/// A UInt32 byte count, then UTF-8.
ErrorCode Read(IChannel& ic, UniString& text);
ErrorCode Write(OChannel& oc, const UniString& text);

/// Reads the values in order and stops at the first error.
template <class... Values>
ErrorCode ReadAll(IChannel& ic, Values&... values) {
    return FirstError([&] { return Read(ic, values); }...);
}

template <class... Values>
ErrorCode WriteAll(OChannel& oc, const Values&... values) {
    return FirstError([&] { return Write(oc, values); }...);
}

template <class T>
ErrorCode IChannel::Read(T& value) {
    return ReadAll(*this, value);
}

template <class T>
ErrorCode OChannel::Write(const T& value) {
    return WriteAll(*this, value);
}

/// The scope in which one versioned record is read: main version, minor version, UInt32 length, body.
/// Nothing can be read past the body's end, and what was not read is skipped when the frame closes.
class InputFrame {
public:
    InputFrame(IChannel& ic, const ClassInfo* classInfo);
    InputFrame(const InputFrame&) = delete;
    InputFrame& operator=(const InputFrame&) = delete;
    ~InputFrame();

    ErrorCode GetStatus() const { return ic.GetStatus(); }

    /// 0.0 when the frame could not be opened.
    ClassVersion GetVersion() const { return version; }

private:
    IChannel& ic;
    const UInt8* outerEnd;
    ClassVersion version{0, 0};
};

/// The scope in which one versioned record is written.
class OutputFrame {
public:
    OutputFrame(OChannel& oc, const ClassInfo* classInfo);
    OutputFrame(const OutputFrame&) = delete;
    OutputFrame& operator=(const OutputFrame&) = delete;
    ~OutputFrame();

    ErrorCode GetStatus() const { return oc.GetStatus(); }

    /// The class's version, unless the channel was asked for another.
    ClassVersion GetVersion() const { return version; }

private:
    OChannel& oc;
    std::size_t bodyStart = 0;
    ClassVersion version;
};

}  // namespace QZ
