/*
 * Converts vectors and arrays of vectors to and from two stored forms: a channel, where only the
 * order of the values counts, and an object state, where the components have names. The array form
 * handles its items through the vector form, so a change to the vector's layout changes both.
 * Reading and writing must be changed together. Results are built in locals and assigned at the
 * end, except when an array is read from a channel.
 */
#include "FieldTypes.hpp"

#include "Foundation/ObjectState.hpp"

namespace MEPElem::FieldForms {

namespace {

// The position links a name to a component in both directions. Renaming or reordering entries
// makes states that are already stored unreadable or mixes up their components.
constexpr std::string_view Components[] = {"x", "y", "z"};

}  // namespace

QZ::ErrorCode Vector3Form::Read(QZ::IChannel& ic, Vector& vector) {
    Vector read;
    if (QZ::Failed(QZ::ReadAll(ic, read.x, read.y, read.z))) {
        return ic.GetStatus();
    }
    vector = read;
    return QZ::NoError;
}

QZ::ErrorCode Vector3Form::Write(QZ::OChannel& oc, const Vector& vector) {
    return QZ::WriteAll(oc, vector.x, vector.y, vector.z);
}

QZ::ErrorCode Vector3Form::StoreComponents(QZ::ObjectState& os, const Vector& vector) {
    // Must follow the order of Components: the vector (1, 2, 3) is stored as x = 1, y = 2, z = 3.
    const double values[] = {vector.x, vector.y, vector.z};
    for (std::size_t i = 0; i < std::size(Components); ++i) {
        // A failure leaves the components added so far in the state. Store and the array form pass
        // a fresh local state, so the caller's state never holds such a part.
        if (const QZ::ErrorCode code = os.Add(Components[i], values[i]); QZ::Failed(code)) {
            return code;
        }
    }
    return QZ::NoError;
}

QZ::ErrorCode Vector3Form::RestoreComponents(const QZ::ObjectState& os, Vector& vector) {
    double values[std::size(Components)] = {};
    for (std::size_t i = 0; i < std::size(Components); ++i) {
        if (QZ::Failed(os.Get(Components[i], values[i]))) {
            return QZ::ErrorCode::BadParameter;
        }
    }
    // Reached only with all three components found. With "x" and "y" there but no "z", the
    // function has already returned and the caller's vector is untouched.
    vector = {values[0], values[1], values[2]};
    return QZ::NoError;
}

QZ::ErrorCode Vector3Form::Store(QZ::ObjectState& os, std::string_view key, const Vector& vector) {
    if (os.Contains(key)) {
        return QZ::ErrorCode::BadParameter;
    }
    QZ::ObjectState nested;
    if (const QZ::ErrorCode code = StoreComponents(nested, vector); QZ::Failed(code)) {
        return code;
    }
    return os.Add(key, std::move(nested));
}

QZ::ErrorCode Vector3Form::Restore(const QZ::ObjectState& os, std::string_view key, Vector& vector) {
    const QZ::ObjectState* nested = os.FindState(key);
    return nested != nullptr ? RestoreComponents(*nested, vector) : QZ::ErrorCode::BadParameter;
}

QZ::ErrorCode Vector3ArrayForm::Read(QZ::IChannel& ic, Vectors& vectors) {
    vectors.clear();
    // Opened before the count, as in Write, so that the count and the vectors lie inside the
    // frame. It is closed by its destructor on each way out, early returns included.
    const QZ::InputFrame frame(ic, &QZ::ArrayPrivate::classInfo);
    UInt32 count = 0;
    if (QZ::Failed(ic.Read(count))) {
        return ic.GetStatus();
    }
    // The stored count bounds nothing: each vector is appended as it is read.
    for (UInt32 i = 0; i < count; ++i) {
        Geometry::Vector3<double> vector;
        if (QZ::Failed(Vector3Form::Read(ic, vector))) {
            return ic.GetStatus();
        }
        // If the stored count is 3 and the third vector fails, the caller is left with the first
        // two and the channel's error.
        vectors.push_back(vector);
    }
    return QZ::NoError;
}

QZ::ErrorCode Vector3ArrayForm::Write(QZ::OChannel& oc, const Vectors& vectors) {
    const QZ::OutputFrame frame(oc, &QZ::ArrayPrivate::classInfo);
    if (QZ::Failed(oc.Write(QZ::Count(vectors)))) {
        return oc.GetStatus();
    }
    for (const Geometry::Vector3<double>& vector : vectors) {
        if (QZ::Failed(Vector3Form::Write(oc, vector))) {
            return oc.GetStatus();
        }
    }
    return QZ::NoError;
}

QZ::ErrorCode Vector3ArrayForm::Store(QZ::ObjectState& os, std::string_view key, const Vectors& vectors) {
    if (os.Contains(key)) {
        return QZ::ErrorCode::BadParameter;
    }
    QZ::ObjectState::List list;
    list.reserve(vectors.size());
    for (const Geometry::Vector3<double>& vector : vectors) {
        QZ::ObjectState item;
        if (QZ::Failed(Vector3Form::StoreComponents(item, vector))) {
            return QZ::ErrorCode::BadParameter;
        }
        list.emplace_back(std::move(item));
    }
    // The only change to the caller's state, so a failed item leaves no partial list behind. An
    // empty array is stored as an empty list, which Restore can tell from a missing key.
    return os.Add(key, std::move(list));
}

QZ::ErrorCode Vector3ArrayForm::Restore(const QZ::ObjectState& os, std::string_view key, Vectors& vectors) {
    QZ::ObjectState::List list;
    if (QZ::Failed(os.Get(key, list))) {
        return QZ::ErrorCode::BadParameter;
    }
    Vectors restored;
    restored.reserve(list.size());
    for (const QZ::ObjectState::Value& item : list) {
        const QZ::ObjectState* state = item.As<QZ::ObjectState>();
        Geometry::Vector3<double> vector;
        // The null test must come first, as it keeps an item that is not a nested state from being
        // dereferenced. One bad item rejects the whole list, and the caller's array keeps its old
        // contents.
        if (state == nullptr || QZ::Failed(Vector3Form::RestoreComponents(*state, vector))) {
            return QZ::ErrorCode::BadParameter;
        }
        restored.push_back(vector);
    }
    vectors = std::move(restored);
    return QZ::NoError;
}

}  // namespace MEPElem::FieldForms
