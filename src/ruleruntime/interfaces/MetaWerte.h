#pragma once

#include <string>
#include <string_view>

#include <boost/any.hpp>

#include "ruleruntime/interfaces/IMetaDatenartVZApp.h"

// Typed reading of the meta model. What these functions answer lives as long as the entity that was asked.
namespace tabrelrules_30_0 {

/// Throws boost::bad_any_cast when the key has no value, or one of another type.
template <typename T>
const T& leseWert(const IMetaEntity& entity, std::string_view schluessel) {
    return boost::any_cast<const T&>(entity.getWert(schluessel));
}

/// Null when the key has no value. Throws boost::bad_any_cast for one of another type.
template <typename T>
const T* leseFallsGesetzt(const IMetaEntity& entity, std::string_view schluessel) {
    const boost::any& wert = entity.getWert(schluessel);
    return wert.empty() ? nullptr : &boost::any_cast<const T&>(wert);
}

/// Null when the key has no value, or one of another type.
template <typename T>
const T* findeWert(const IMetaEntity& entity, std::string_view schluessel) {
    return boost::any_cast<T>(&entity.getWert(schluessel));
}

inline const std::string& leseText(const IMetaEntity& entity, std::string_view schluessel) {
    return leseWert<std::string>(entity, schluessel);
}

/// What the keys MetaFeld, MetaContainer and MetaRegel answer: null when nothing matches.
/// Finding a field allocates nothing.
const IMetaFeld* findeMetaFeld(const IMetaDatenartVZApp& modell, std::string_view pfadOderName);
const IMetaContainer* findeMetaContainer(const IMetaDatenartVZApp& modell, std::string_view pfad);
const IMetaRegel* findeMetaRegel(const IMetaDatenartVZApp& modell, std::string_view pfadOderName);

}  // namespace tabrelrules_30_0
