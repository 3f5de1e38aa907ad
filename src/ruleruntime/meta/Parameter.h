#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/any.hpp>

// Reading the parameters of getWertParams.
namespace tabrelrules_30_0 {

inline constexpr std::string_view genauEinParameter = "Anzahl der Parameter muss 1 sein";
inline constexpr std::string_view hoechstensEinParameter =
    "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein";

/// Throws std::runtime_error with the message unless the condition holds.
inline void verlange(bool bedingung, std::string_view meldung) {
    if (!bedingung) throw std::runtime_error(std::string(meldung));
}

/// Throws std::runtime_error with the message for a parameter of another type.
template <typename T>
const T& parameterAls(const boost::any& parameter, std::string_view meldung) {
    const T* wert = boost::any_cast<T>(&parameter);
    verlange(wert != nullptr, meldung);
    return *wert;
}

/// A pointer that may be null; what is only read may be passed with or without const. Throws boost::bad_any_cast.
template <typename T>
T* alsZeiger(const boost::any& parameter) {
    if (const auto* zeiger = boost::any_cast<std::remove_const_t<T>*>(&parameter)) return *zeiger;
    return boost::any_cast<T*>(parameter);
}

/// As alsZeiger, but throws std::runtime_error with the message.
template <typename T>
T* parameterAlsZeiger(const boost::any& parameter, std::string_view meldung) {
    try {
        return alsZeiger<T>(parameter);
    } catch (const boost::bad_any_cast&) {
        throw std::runtime_error(std::string(meldung));
    }
}

/// As parameterAlsZeiger, but a null pointer is refused, too.
template <typename T>
T& parameterAlsObjekt(const boost::any& parameter, std::string_view meldung) {
    T* zeiger = parameterAlsZeiger<T>(parameter, meldung);
    verlange(zeiger != nullptr, meldung);
    return *zeiger;
}

}  // namespace tabrelrules_30_0
