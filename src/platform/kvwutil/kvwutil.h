// Program settings, version numbers and slip-number counters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kvw1z {

// Names the folder that holds the settings and the counters. Every initialisation calls it.
void SetUtilDataFolder(std::string_view dataFolder);

// A program setting: the value of the line `<key> = <value>` in the data folder's setup.txt.
// Empty when there is none.
std::string rwSetup(int key);

// A setting of one byte that switches something on: written `<key> = 1`.
bool IsSetupOptionOn(int key);

// The data version of a tax year's program. It rises with the year, and lies above every version
// that a record reader converts from.
int GetKVVersion(int taxYear);

// The version of this library, such as "1.0.0".
std::string_view GetKVVersionText();

// Each counter starts at 1 and never hands out a number twice, not to another process either.
// Nothing when the counter cannot be read or stored.
std::optional<int> GetNextFreeRL15Number();
std::optional<int> GetNextFreeRL16Number();

}  // namespace kvw1z
