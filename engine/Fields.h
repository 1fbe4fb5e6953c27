/*
 * Walks a component's named fields with one FieldIO object that reads them into JSON, writes one
 * of them from JSON, or re-points references after cloning. The component hands each field to
 * operator(), which sorts it by type into plain value, reference or list of references; the mode
 * chosen by the factory function decides what happens to it. References travel as scene paths. The
 * result stays in the object: json() after a read, found() and error() after a write.
 */
#pragma once
// Fields by name: each component lists its data fields so that the driver, tests and clones can
// read, set and re-point them without knowing the class.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/JsonLimits.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace eng {

class GameObject;
class Component;

void to_json(nlohmann::json& j, const Vec3& v);
void from_json(const nlohmann::json& j, Vec3& v);
void to_json(nlohmann::json& j, const Vec2& v);
void from_json(const nlohmann::json& j, Vec2& v);
void to_json(nlohmann::json& j, const Color& c);
void from_json(const nlohmann::json& j, Color& c);

// These traits let operator() pick the reference code at compile time, so that it is not
// instantiated for plain types.
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsRefList : std::false_type {};
template <class T>
struct IsRefList<std::vector<Ref<T>>> : std::true_type {};

class FieldIO {
  public:
    // Read fills json_, Write changes the field whose name equals target_, and Remap touches
    // references only.
    enum class Mode { Read, Write, Remap };

    static FieldIO reader() { return FieldIO(Mode::Read); }
    // Reads only the field of that name: the others (a whole level catalogue, say) are not copied.
    static FieldIO reader(std::string name) {
        FieldIO io(Mode::Read);
        io.target_ = std::move(name);
        return io;
    }
    // The value is read in place, not copied: it must outlive the writer.
    static FieldIO writer(std::string name, const nlohmann::json& value) {
        FieldIO io(Mode::Write);
        io.target_ = std::move(name);
        io.value_ = &value;
        return io;
    }
    // Points refs into a cloned subtree at the copies of their targets.
    static FieldIO remapper(const std::map<const Object*, Object*>* map) {
        // The keys are the originals, the values their copies. Only the pointer is kept, so the
        // map must exist and outlive the remapper.
        FieldIO io(Mode::Remap);
        io.remap_ = map;
        return io;
    }

    template <class T>
    FieldIO& operator()(const char* name, T& value) {
        if constexpr (IsRef<T>::value) {
            refField(name, value);
        } else if constexpr (IsRefList<T>::value) {
            refListField(name, value);
        } else if constexpr (std::is_enum_v<T>) {
            // Enums travel as int. n starts from the current value because plainField() leaves it
            // alone in other modes, for other names and on a bad value; casting it back then
            // changes nothing.
            auto n = static_cast<int>(value);
            plainField(name, n);
            value = static_cast<T>(n);
        } else {
            plainField(name, value);
        }
        return *this;
    }

    // A value worked out when asked (a sound's playing, say): read like a field, refused when
    // set.
    template <class T>
    FieldIO& readOnly(const char* name, const T& value) {
        if (mode_ == Mode::Read && reads(name)) json_[name] = value;
        if (mode_ == Mode::Write && target_ == name) {
            // Set for a refusal too, so that a caller can tell a read-only field from an unknown
            // name.
            found_ = true;
            error_ = std::string("field ") + name + " is read-only";
        }
        return *this;
    }

    const nlohmann::json& json() const { return json_; }
    bool found() const { return found_; }
    const std::string& error() const { return error_; }

  private:
    explicit FieldIO(Mode m) : mode_(m) {}

    bool reads(const char* name) const { return target_.empty() || target_ == name; }

    template <class T>
    void plainField(const char* name, T& value) {
        if (mode_ == Mode::Read) {
            if (reads(name)) json_[name] = value;
        } else if (mode_ == Mode::Write && target_ == name) {
            found_ = true;
            try {
                // If getChecked() throws, the assignment does not happen: the field keeps its
                // value and the reason goes into error_.
                value = getChecked<T>(*value_);
            } catch (const std::exception& e) {
                error_ = std::string("field ") + name + ": " + e.what();
            }
        }
    }

    template <class T>
    void refField(const char* name, Ref<T>& ref) {
        if (mode_ == Mode::Read) {
            if (reads(name)) json_[name] = refToJson(ref.get());
        } else if (mode_ == Mode::Write && target_ == name) {
            found_ = true;
            Ref<T> resolved = resolve<T>(*value_, name);
            if (error_.empty()) ref = resolved;  // a bad value leaves the field as it was
        } else if (mode_ == Mode::Remap) {
            ref = remapOne(ref);
        }
    }

    template <class T>
    void refListField(const char* name, std::vector<Ref<T>>& list) {
        if (mode_ == Mode::Read) {
            if (!reads(name)) return;
            nlohmann::json arr = nlohmann::json::array();
            // An empty reference becomes null instead of being dropped, so positions in the array
            // match those in the list.
            for (auto& r : list) arr.push_back(refToJson(r.get()));
            json_[name] = arr;
        } else if (mode_ == Mode::Write && target_ == name) {
            found_ = true;
            if (!value_->is_array()) {
                error_ = std::string("field ") + name + ": expected an array of paths";
                return;
            }
            std::vector<Ref<T>> out;
            // Built aside and moved in only when every element resolved: one unknown path among
            // three leaves the old list whole. The loop goes on after a failure, so error_ tells
            // of the last one.
            for (auto& v : *value_) out.push_back(resolve<T>(v, name));
            if (error_.empty()) list = std::move(out);
        } else if (mode_ == Mode::Remap) {
            for (auto& r : list) r = remapOne(r);
        }
    }

    // A target outside the cloned subtree is not in the map and stays shared with the original; an
    // empty reference stays empty likewise. The cast relies on the map pairing an object with a
    // copy of its own class.
    template <class T>
    Ref<T> remapOne(const Ref<T>& r) {
        auto it = remap_->find(static_cast<const Object*>(r.get()));
        return it == remap_->end() ? r : Ref<T>(static_cast<T*>(it->second));
    }

    template <class T>
    Ref<T> resolve(const nlohmann::json& v, const char* name) {
        // null is a valid value that clears the reference, unlike a path that leads nowhere.
        if (v.is_null()) return {};
        if (!v.is_string()) {
            error_ = std::string("field ") + name + ": expected a path or null";
            return {};
        }
        Object* o = resolvePath(v.get<std::string>(), std::is_base_of_v<GameObject, T>);
        if constexpr (std::is_base_of_v<GameObject, T>) {
            if (!o) error_ = std::string("field ") + name + ": no object at " + v.dump();
            return Ref<T>(static_cast<T*>(o));
        } else {
            // The path names the object and T selects the component on it. o is passed on even
            // when no object was found.
            T* c = findComponentOn<T>(o);
            if (!c) error_ = std::string("field ") + name + ": no such component at " + v.dump();
            return Ref<T>(c);
        }
    }

    // Only declared, because Component is an incomplete type in this header.
    template <class T>
    static T* findComponentOn(Object* o);

    static nlohmann::json refToJson(const Object* o);
    static Object* resolvePath(const std::string& path, bool wantObject);

    Mode mode_;
    std::string target_;
    const nlohmann::json* value_ = nullptr;
    nlohmann::json json_ = nlohmann::json::object();
    const std::map<const Object*, Object*>* remap_ = nullptr;
    bool found_ = false;
    std::string error_;
};

}  // namespace eng
