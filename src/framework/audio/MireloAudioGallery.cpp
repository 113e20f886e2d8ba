// The user's gallery of added sound files, kept in the preference store by index.

#include "framework/audio/MireloAudioManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"

namespace framework {
namespace {
// These key texts are the storage format: change the root, the order of the parts or a field name,
// and entries saved before are no longer found. Index 2 with "Id" gives "SoundGallery/2/Id".
std::string GalleryKey(int index, const char* field) {
    return std::string(MireloAudioManager::GALLERY_KEY_FORMAT_ROOT) + "/" + std::to_string(index) +
           "/" + field;
}
}  // namespace

std::string MireloAudioManager::GetGalleryKeyForId(int index) {
    return GalleryKey(index, "Id");
}
std::string MireloAudioManager::GetGalleryKeyForFriendlyName(int index) {
    return GalleryKey(index, "FriendlyName");
}
std::string MireloAudioManager::GetGalleryKeyForFilename(int index) {
    return GalleryKey(index, "Filename");
}

bool MireloAudioManager::ReadSoundFromExternalGallery(int index, std::string& id,
                                                      std::string& friendlyName,
                                                      std::string& filename) {
    using platform::Prefs;
    // An entry counts only with all three keys present, and a stored empty value is still present.
    // On false the output strings are left as they were. The scans in this file take false as the
    // end of the gallery.
    if (!Prefs::HasKey(GetGalleryKeyForId(index)) ||
        !Prefs::HasKey(GetGalleryKeyForFriendlyName(index)) ||
        !Prefs::HasKey(GetGalleryKeyForFilename(index)))
        return false;
    id = Prefs::GetString(GetGalleryKeyForId(index), "");
    friendlyName = Prefs::GetString(GetGalleryKeyForFriendlyName(index), "");
    filename = Prefs::GetString(GetGalleryKeyForFilename(index), "");
    return true;
}

// Overwrites whatever is stored at the index without asking, so the caller has to pick a free one
// or one whose entry has been copied elsewhere.
void MireloAudioManager::SaveSoundToExternalGallery(int index, const std::string& id,
                                                    const std::string& friendlyName,
                                                    const std::string& filename) {
    platform::Prefs::SetString(GetGalleryKeyForId(index), id);
    platform::Prefs::SetString(GetGalleryKeyForFriendlyName(index), friendlyName);
    platform::Prefs::SetString(GetGalleryKeyForFilename(index), filename);
}

void MireloAudioManager::RegisterSoundsFromExternalGallery() {
    std::string id, friendlyName, filename;
    // The scan ends at the first index that lacks a key, so an entry behind a gap would never be
    // registered. An entry with an empty value is passed over without ending the scan.
    for (int i = 0; ReadSoundFromExternalGallery(i, id, friendlyName, filename); ++i) {
        if (!id.empty() && !friendlyName.empty() && !filename.empty())
            RegisterAudioElement(AudioElement::CreateExternalSound(id, friendlyName, filename));
    }
}

// Counts registered elements, not stored entries. With three entries stored and one of them
// holding an empty filename, start-up registers two and this gives 2, where StoredGallerySize
// gives 3.
int MireloAudioManager::GetNumberOfSoundsInExternalGallery() const {
    int n = 0;
    for (const Element& e : audioCollection)
        n += e->IsLoadTypeDynamicExternal() ? 1 : 0;
    return n;
}

// The index in the store, not the position in the registry. If an id is stored twice, the lower
// index is returned.
int MireloAudioManager::GetExternalGalleryIndex(const std::string& soundId) const {
    std::string id, friendlyName, filename;
    for (int i = 0; ReadSoundFromExternalGallery(i, id, friendlyName, filename); ++i) {
        if (id == soundId)
            return i;
    }
    return -1;
}

// As indices run from 0 without gaps, the count is also the first free index.
int MireloAudioManager::StoredGallerySize() {
    std::string id, friendlyName, filename;
    int n = 0;
    while (ReadSoundFromExternalGallery(n, id, friendlyName, filename))
        ++n;
    return n;
}

std::string MireloAudioManager::NewSoundId() const {
    // From the program's one generator, so a run with --seed names its sounds the same again.
    static const char* HEX = "0123456789abcdef";
    for (;;) {
        std::string id;
        for (int part = 0; part < 2; ++part) {
            // Each of the two rounds fills 64 bits and writes them as 16 hex digits, lowest four
            // bits first: bits ending in 0x2f begin the text with "f2".
            uint64_t bits = static_cast<uint64_t>(platform::Random::NextUInt()) << 32 |
                            platform::Random::NextUInt();
            for (int i = 0; i < 16; ++i, bits >>= 4)
                id += HEX[bits & 15];
        }
        // An id already in the registry is thrown away and a new one drawn, because lookup by id
        // would find the older element.
        if (!FindAudioElementById(id))
            return id;
    }
}

MireloAudioManager::Element MireloAudioManager::AddNewSoundToExternalGallery(
    const std::string& friendlyName, const std::string& filename, std::string id) {
    if (id.empty())
        id = NewSoundId();
    // After the stored entries, counting those skipped at start-up (an empty value): an index
    // taken from the registered sounds alone would write over a stored one.
    const int index = StoredGallerySize();
    Element element =
        RegisterAudioElement(AudioElement::CreateExternalSound(id, friendlyName, filename));
    SaveSoundToExternalGallery(index, id, friendlyName, filename);
    CountAddedSound();
    return element;
}

void MireloAudioManager::RemoveSoundFromExternalGallery(const std::string& soundId) {
    int index = GetExternalGalleryIndex(soundId);
    if (index < 0)
        return;
    // Every stored entry above moves down, also those not registered at start-up; the last
    // index is then free.
    const int n = StoredGallerySize();
    std::string id, friendlyName, filename;
    // With four entries and index 1 removed, entry 2 is copied to 1 and entry 3 to 2. The loop
    // leaves index at 3, whose keys are then deleted, so no gap arises to cut later scans short.
    for (; index < n - 1; ++index) {
        if (!ReadSoundFromExternalGallery(index + 1, id, friendlyName, filename))
            break;
        SaveSoundToExternalGallery(index, id, friendlyName, filename);
    }
    platform::Prefs::DeleteKey(GetGalleryKeyForId(index));
    platform::Prefs::DeleteKey(GetGalleryKeyForFriendlyName(index));
    platform::Prefs::DeleteKey(GetGalleryKeyForFilename(index));
    // Reached only for an id found in the store; for another id the registry stays as it is too.
    RemoveAudioElement(soundId);
}

}  // namespace framework
