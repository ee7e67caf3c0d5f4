#pragma once
// Reading server, profile and backup JSON without raising: the JSON serializer with attribute field
// names, over the same field tables as the engine's JSON utility (Record.h). Errors are logged at
// error level; text that reads as no object (blank text or the literal null) is no error.
#include "engine/Debug.h"
#include "foundation/utilities/ExceptionText.h"
#include "foundation/utilities/JsonIO.h"

#include <string_view>

namespace Quorvane::Talewind::Utils {

class SafeDeserialize {
public:
    /// `result` = the object read; true when one is present. On an error: logged, result = T{}, false.
    template <class T>
    static bool TryDeserialize(std::string_view json, T& result) {
        return Read(json, result) == Outcome::Object;
    }

    /// The object read (T{} for text that holds none); on an error it logs the error and returns a new T,
    /// never an absent object.
    template <class T>
    static T DeserializeData(std::string_view json) {
        T result{};
        if (Read(json, result) == Outcome::Error) {
            result = New<T>();
        }
        return result;
    }

private:
    enum class Outcome { Object, NoObject, Error };

    template <class T>
    static Outcome Read(std::string_view json, T& result) {
        result = T{};
        try {
            Nimbrel::Utilities::Json parsed;
            if (!Parse(json, parsed)) return Outcome::NoObject;
            T read{};
            Nimbrel::Utilities::JsonIO::Read(parsed, read);
            result = std::move(read);
            if constexpr (Nimbrel::Utilities::IsSharedPtr<T>::value) {
                return result ? Outcome::Object : Outcome::NoObject;
            } else {
                return Outcome::Object;
            }
        } catch (const std::exception& e) {
            engine::Debug::LogError(Nimbrel::Utilities::ExceptionText(e));
            result = T{};
            return Outcome::Error;
        }
    }

    /// False for text that holds no object (blank or null); throws on malformed text.
    static bool Parse(std::string_view json, Nimbrel::Utilities::Json& out);

    template <class T>
    static T New() {
        if constexpr (Nimbrel::Utilities::IsSharedPtr<T>::value) {
            return std::make_shared<typename T::element_type>();
        } else {
            return T{};
        }
    }
};

} // namespace Quorvane::Talewind::Utils
