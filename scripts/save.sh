# Shared by the long checks, which source it from the project's root: reads a save as the game wrote it.

# open_save FILE [BUILD_FOLDER]: prints the JSON of an encrypted save, with the key of the build that wrote it.
open_save() {
    local save=$1 cache=${2:-build}/CMakeCache.txt key
    key=$(sed -n 's/^VELMORA_SAVE_KEY:STRING=//p' "$cache")
    [ -n "$key" ] || { echo "No save key in $cache" >&2; return 1; }
    base64 -d "$save" | tail -c +17 |
        openssl enc -d -aes-256-cbc -K "$(echo "$key" | base64 -d | _save_hex)" -iv "$(base64 -d "$save" | head -c 16 | _save_hex)"
}

_save_hex() { od -An -v -tx1 | tr -d ' \n'; }
