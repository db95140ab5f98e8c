#pragma once

#include <any>
#include <bit>
#include <cstring>
#include <limits>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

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

namespace ArrayPrivate {
/// The class whose frame encloses the binary form of every array.
extern const ClassInfo classInfo;
}  // namespace ArrayPrivate

namespace VariantExtensionsPrivate {
/// The class whose frame encloses the binary form of every variant.
extern const ClassInfo classInfo;
}  // namespace VariantExtensionsPrivate

/// A bool (present), then the value only when present.
template <class T>
ErrorCode Read(IChannel& ic, Optional<T>& value);
template <class T>
ErrorCode Write(OChannel& oc, const Optional<T>& value);

/// A frame of the array class around the UInt32 count and the elements. Reading empties the array first and
/// stops at the first error, keeping the elements read before it.
template <class T>
ErrorCode Read(IChannel& ic, Array<T>& values);
template <class T>
ErrorCode Write(OChannel& oc, const Array<T>& values);

/// A frame of the variant class around the UInt16 index of the alternative and the alternative. Reading an
/// unknown index fails with ReadFailed; a failed read leaves the variant as it was.
template <class... Types>
ErrorCode Read(IChannel& ic, Variant<Types...>& value);
template <class... Types>
ErrorCode Write(OChannel& oc, const Variant<Types...>& value);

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

template <class T>
ErrorCode Read(IChannel& ic, Optional<T>& value) {
    bool present = false;
    if (Failed(Read(ic, present))) {
        return ic.GetStatus();
    }
    if (!present) {
        value.reset();
        return NoError;
    }
    T read{};
    if (Failed(Read(ic, read))) {
        return ic.GetStatus();
    }
    value = std::move(read);
    return NoError;
}

template <class T>
ErrorCode Write(OChannel& oc, const Optional<T>& value) {
    return FirstError([&] { return Write(oc, value.has_value()); },
                      [&] { return value.has_value() ? Write(oc, *value) : NoError; });
}

template <class T>
ErrorCode Read(IChannel& ic, Array<T>& values) {
    values.clear();
    InputFrame frame(ic, &ArrayPrivate::classInfo);
    UInt32 count = 0;
    if (Failed(Read(ic, count))) {
        return ic.GetStatus();
    }
    // The count sizes nothing: a count beyond the data fails at the data's end.
    for (UInt32 i = 0; i < count; ++i) {
        T element{};
        if (Failed(Read(ic, element))) {
            return ic.GetStatus();
        }
        values.push_back(std::move(element));
    }
    return NoError;
}

template <class T>
ErrorCode Write(OChannel& oc, const Array<T>& values) {
    if (values.size() > std::numeric_limits<UInt32>::max()) {
        return oc.Fail(ErrorCode::WriteFailed, "An array is too long to be stored.");
    }
    OutputFrame frame(oc, &ArrayPrivate::classInfo);
    ErrorCode code = Write(oc, Count(values));
    for (auto element = values.begin(); element != values.end() && !Failed(code); ++element) {
        code = Write(oc, static_cast<const T&>(*element));
    }
    return code;
}

namespace VariantExtensionsPrivate {

template <class Alternative, class Variant>
ErrorCode ReadAlternative(IChannel& ic, Variant& value) {
    Alternative read{};
    if (!Failed(Read(ic, read))) {
        value = std::move(read);
    }
    return ic.GetStatus();
}

template <class Variant, std::size_t... Index>
ErrorCode ReadIndexed(IChannel& ic, Variant& value, UInt16 index, std::index_sequence<Index...>) {
    ErrorCode code = NoError;
    static_cast<void>(
        ((index == Index &&
          (code = ReadAlternative<std::variant_alternative_t<Index, Variant>>(ic, value), true)) ||
         ...));
    return code;
}

}  // namespace VariantExtensionsPrivate

template <class... Types>
ErrorCode Read(IChannel& ic, Variant<Types...>& value) {
    InputFrame frame(ic, &VariantExtensionsPrivate::classInfo);
    UInt16 index = 0;
    if (Failed(Read(ic, index))) {
        return ic.GetStatus();
    }
    if (index >= sizeof...(Types)) {
        return ic.Fail(ErrorCode::ReadFailed,
                       "A stored value names an alternative that this version does not know.");
    }
    return VariantExtensionsPrivate::ReadIndexed(ic, value, index, std::index_sequence_for<Types...>());
}

template <class... Types>
ErrorCode Write(OChannel& oc, const Variant<Types...>& value) {
    OutputFrame frame(oc, &VariantExtensionsPrivate::classInfo);
    return FirstError(
        [&] { return Write(oc, static_cast<UInt16>(value.index())); },
        [&] { return std::visit([&](const auto& alternative) { return Write(oc, alternative); }, value); });
}

}  // namespace QZ
