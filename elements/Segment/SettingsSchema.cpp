#include "Segment/SettingsSchema.hpp"

#include <utility>

#include "Registration/ObjectStateSchemas.hpp"

namespace MEPElem {

SettingsSchema::SettingsSchema(QZ::ObjectState::Schema ownFields,
                               std::initializer_list<const QZ::ClassInfo*> classes)
    : own(std::move(ownFields)), schema(own), chain(classes), merge(classes, [this] {
          // The class's own registration names the base; it is the second of the chain.
          if (chain.size() > 1) {
              MergeBaseObjectStateSchemas(schema, own, *chain[1]);
          }
      }) {}

}  // namespace MEPElem
