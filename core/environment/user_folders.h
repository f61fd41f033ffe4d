#pragma once
// On Linux a program folder may be shared by several users, and several
// copies of the program may sit side by side, so the settings file lives in
// the user's configuration folder ($XDG_CONFIG_HOME/vorbex) and the default
// user and data folders in the user's data folder ($XDG_DATA_HOME/vorbex),
// never beside the program folder; what a run leaves for the user to read
// (the start protocol) lives in the user's state folder ($XDG_STATE_HOME/vorbex).
// A run that names its own registry file (VX_REGISTRY_FILE) keeps all three
// beside that file. An empty name gives the folder itself.
#include <string>

namespace vx {
std::string settings_folder_file(const std::string& name);
std::string user_data_path(const std::string& name);
std::string user_state_path(const std::string& name);
}
