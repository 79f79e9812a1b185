// Prints the values at JSON pointers in a state file, one line each, for scripted sessions:
//   state_query state.json /Status /controls/Btn_Start
// Arrays print as their elements separated by blanks; a missing value prints as "null".

#include <fstream>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

std::string Plain(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "1" : "0";
    if (v.is_array()) {
        std::string out;
        for (const auto& e : v) out += (out.empty() ? "" : " ") + Plain(e);
        return out;
    }
    return v.dump();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: state_query FILE POINTER...\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) {
        std::cerr << "state_query: cannot read " << argv[1] << "\n";
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        try {
            const nlohmann::json::json_pointer p(argv[i]);
            std::cout << (j.contains(p) ? Plain(j.at(p)) : "null") << "\n";
        } catch (const nlohmann::json::exception&) {
            std::cout << "null\n";
        }
    }
    return 0;
}
