/*
 * Turns a walk over an object's fields into a JSON tree. Each callback stores its value through
 * put, which writes into the innermost container on a stack, so begin and end calls must pair up.
 */
#include "field_json.hpp"

#include <string>

#include "instance.hpp"

namespace qv {

namespace {

using nlohmann::json;

class JsonWriter : public FieldVisitor {
public:
    json root = json::object();

    void number(const char* name, double v) override { put(name, v); }
    void integer(const char* name, long long v) override { put(name, v); }
    void flag(const char* name, bool v) override { put(name, v); }
    void text(const char* name, std::string_view v) override { put(name, std::string(v)); }
    void choice(const char* name, long long v, std::string_view label) override {
        put(name, label.empty() ? json(v) : json(std::string(label)));
    }
    void none(const char* name) override { put(name, nullptr); }
    // The stored pointer stays valid while the list is open, because its parent receives nothing
    // more until end() pops it.
    void beginList(const char* name, size_t) override { open_.push_back(&put(name, json::array())); }
    void beginRecord(const char* name) override { open_.push_back(&put(name, json::object())); }
    void end() override { open_.pop_back(); }

private:
    // Into the innermost open list or record.
    json& put(const char* name, json value) {
        json& into = open_.empty() ? root : *open_.back();
        // List elements arrive with an empty name, which is dropped here; in an object a repeated
        // name replaces the earlier value.
        if (into.is_array()) {
            into.push_back(std::move(value));
            return into.back();
        }
        return into[name] = std::move(value);
    }
    std::vector<json*> open_;
};

}  // namespace

json fieldsJson(const std::function<void(FieldVisitor&)>& visit) {
    JsonWriter w;
    visit(w);
    return std::move(w.root);
}

json instanceJson(const Instance& in) {
    json j = fieldsJson([&](FieldVisitor& v) { in.visitAll(v); });
    // Set after the fields, so it replaces a field that is itself called "object".
    j["object"] = in.objectName();
    return j;
}

}  // namespace qv
