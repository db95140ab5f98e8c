/*
 * Stores values as bytes in memory and reads them back with length checks. Reading moves a pointer
 * towards an end that InputFrame narrows to one record and later restores; writing appends to a
 * buffer that grows on demand, and OutputFrame fills in the record's length when it closes. Frames
 * have to close in reverse order of opening, since an inner one puts back the end its outer one
 * had set.
 */
#include "Foundation/Channel.hpp"

#include <algorithm>

namespace QZ {

const ClassInfo ArrayPrivate::classInfo("QZ::Array",
                                        {Guid("{8C1F4B2E-6A3D-4F59-B7E0-2D9C5A81F364}"), ClassVersion{1, 0}});
const ClassInfo VariantExtensionsPrivate::classInfo("QZ::Variant",
                                                    {Guid("{A4E27C9B-1D58-4B36-9F02-6E8B3C7D5A19}"),
                                                     ClassVersion{1, 0}});

// Returns the status that stands, not always the code passed in: after ReadFailed, a call with
// WriteFailed still returns ReadFailed.
ErrorCode Channel::Fail(ErrorCode code, UniString message) {
    if (status.IsOk()) {
        status = ErrorStatus(code, std::move(message));
    }
    return status.GetCode();
}

ErrorCode IChannel::FailAtEnd() {
    return Fail(ErrorCode::ReadFailed, "The data ends before the value that should follow.");
}

ErrorCode OChannel::Grow(std::size_t count) {
    // Written as a subtraction because size + count could overflow; size never exceeds capacity.
    if (count > capacity - size) {
        return Fail(ErrorCode::WriteFailed, "The target takes no more data.");
    }
    // With 200 bytes used of 256 and 100 to add, the candidates are 300, 512 and 256, so 512 is
    // reserved. A capacity of 400 would cut that to 400, still enough for the 300.
    const std::size_t wanted = std::max({size + count, reserved * 2, std::size_t{256}});
    const std::size_t newReserved = std::min(wanted, capacity);
    Owner<UInt8[]> grown = std::make_unique_for_overwrite<UInt8[]>(newReserved);
    if (size > 0) {
        std::memcpy(grown.get(), buffer.get(), size);
    }
    buffer = std::move(grown);
    reserved = newReserved;
    return NoError;
}

void OChannel::RequestVersion(const ClassInfo* classInfo, ClassVersion version) {
    for (auto& [requested, requestedVersion] : requestedVersions) {
        if (requested == classInfo) {
            requestedVersion = version;
            return;
        }
    }
    requestedVersions.emplace_back(classInfo, version);
}

ErrorCode Read(IChannel& ic, bool& flag) {
    UInt8 byte = 0;
    if (Failed(ic.ReadBytes(&byte, 1))) {
        return ic.GetStatus();
    }
    flag = byte != 0;
    return NoError;
}

ErrorCode Read(IChannel& ic, Guid& guid) {
    UInt64 high = 0;
    UInt64 low = 0;
    if (Failed(ReadAll(ic, high, low))) {
        return ic.GetStatus();
    }
    guid = Guid(high, low);
    return NoError;
}

ErrorCode Write(OChannel& oc, const Guid& guid) {
    return WriteAll(oc, guid.GetHigh(), guid.GetLow());
}

ErrorCode Read(IChannel& ic, UniString& text) {
    UInt32 count = 0;
    if (Failed(ic.Read(count))) {
        return ic.GetStatus();
    }
    // Tested before the string is allocated, so that a damaged count cannot demand gigabytes.
    // After this test ReadBytes cannot fail, so its result is not looked at.
    if (count > ic.GetRemaining()) {
        return ic.Fail(ErrorCode::ReadFailed, "A text is longer than the data that holds it.");
    }
    std::string utf8(count, '\0');
    ic.ReadBytes(utf8.data(), count);
    if (!UniString::IsValidUtf8(utf8)) {
        return ic.Fail(ErrorCode::ReadFailed, "A stored text is not valid UTF-8.");
    }
    text = UniString(std::move(utf8));
    return NoError;
}

ErrorCode Write(OChannel& oc, const UniString& text) {
    const std::string& utf8 = text.ToUtf8();
    if (utf8.size() > std::numeric_limits<UInt32>::max()) {
        return oc.Fail(ErrorCode::WriteFailed, "A text is too long to be stored.");
    }
    return FirstError([&] { return oc.Write(static_cast<UInt32>(utf8.size())); },
                      [&] { return oc.WriteBytes(utf8.data(), utf8.size()); });
}

InputFrame::InputFrame(IChannel& ic, const ClassInfo* /*classInfo*/) : ic(ic), outerEnd(ic.end) {
    ClassVersion stored;
    UInt32 length = 0;
    if (Failed(ReadAll(ic, stored.main, stored.minor, length))) {
        return;
    }
    if (length > ic.GetRemaining()) {
        ic.Fail(ErrorCode::ReadFailed, "A record claims more data than the record that holds it.");
        return;
    }
    ic.end = ic.next + length;
    version = stored;
}

InputFrame::~InputFrame() {
    // The skip has to come first: with the outer end already restored, it would jump over the rest
    // of the enclosing record.
    ic.next = ic.end;
    ic.end = outerEnd;
}

OutputFrame::OutputFrame(OChannel& oc, const ClassInfo* classInfo)
    : oc(oc),
      version(classInfo != nullptr ? classInfo->GetVersion().value_or(ClassVersion{}) : ClassVersion{}) {
    for (const auto& [requested, requestedVersion] : oc.requestedVersions) {
        if (requested == classInfo) {
            version = requestedVersion;
        }
    }
    const UInt32 placeholder = 0;
    WriteAll(oc, version.main, version.minor, placeholder);
    bodyStart = oc.size;
}

OutputFrame::~OutputFrame() {
    // After a failure the header may be incomplete, with no length field in front of bodyStart to
    // fill in.
    if (Failed(oc.GetStatus())) {
        return;
    }
    const std::size_t length = oc.size - bodyStart;
    if (length > std::numeric_limits<UInt32>::max()) {
        oc.Fail(ErrorCode::WriteFailed, "A record is too long to be stored.");
        return;
    }
    const auto stored = static_cast<UInt32>(length);
    // The position is kept as an offset because Grow may have replaced the buffer since the header
    // was written. With bodyStart 8 and size 20, the length 12 goes into bytes 4 to 7.
    std::memcpy(oc.buffer.get() + bodyStart - sizeof stored, &stored, sizeof stored);
}

}  // namespace QZ
