// The music and the stadium ambience of the audio manager: each on a pair of sources, so
// that one fades out while the next fades in, stepped by the manager's Update.
#include "presentation/audio/cAudioManager.h"

#include "engine/Log.h"
#include "engine/Trace.h"

#include <algorithm>

namespace {
// The factor is not clamped here; the steps below pass a fade timer held between 0 and 1, so the
// result stays between a and b.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

// ---- music ------------------------------------------------------------------

void cAudioManager::PlayMusic(eMusic music) { PlayMusicFaded(music, m_MusicShouldFadeInOut, m_MusicFadeTime); }

// A time of zero or less asks for a hard switch, whatever the manager's own fade setting says.
void cAudioManager::PlayMusic(eMusic music, float fFadeTime) { PlayMusicFaded(music, fFadeTime > 0.0f, fFadeTime); }

// Takes one of three ways: a hard switch to the other source, a plain fade-in when the current
// source is silent, or a fade-out followed by a fade-in on the other source. The fades are only
// set up here; StepMusic carries them out.
void cAudioManager::PlayMusicFaded(eMusic music, bool fade, float fadeTime) {
  engine::Trace::Write("music", {{"music", static_cast<int>(music)}});
  // Only tracks of the table can play; anything else (no track chosen) plays nothing.
  if (music == eMusic::NOT_SET || music == eMusic::COUNT) return;
  // A track without a row still plays, once and at full volume.
  const auto row = m_MusicClipInfo.find(music);
  const std::shared_ptr<engine::AudioClip>& clip = m_Musiclips[static_cast<size_t>(music)];
  const bool loop = row != m_MusicClipInfo.end() && row->second.looped;
  const float rowVolume = row != m_MusicClipInfo.end() ? row->second.volume : 1.0f;
  engine::AudioSource* current = MusicSource(m_CurrentMusicSource);
  engine::AudioSource* other = MusicSource(1 - m_CurrentMusicSource);
  if (!current || !other) return;
  // Asking again for the track that is already audible and settled must not restart it. During a
  // fade the request goes on, even for the same track.
  if (music == m_CurrentMusic && current->clip() && current->isPlaying() && current->volume() != 0.0f &&
      m_MusicSwitchState == eMusicSwitchState::DONE)
    return;
  if (!fade) {
    if (current->clip() && m_bMusicEnabled) current->Stop();
    // The index moves even with music switched off, so the source that holds the new clip is the
    // current one.
    m_CurrentMusicSource = 1 - m_CurrentMusicSource;
    other->SetClip(clip);
    other->SetLoop(loop);
    other->SetVolume(rowVolume);
    if (m_bMusicEnabled) other->Play();
    m_CurrentMusic = music;
    return;
  }
  // Nothing is sounding, so there is nothing to fade out: the same source is reused and the index
  // stays.
  if (!current->isPlaying()) {
    current->SetClip(clip);
    current->SetLoop(loop);
    current->SetVolume(0.0f);
    m_CurrentMusic = music;
    m_fCurrentMusicFadeTime = fadeTime;
    if (m_bMusicEnabled) current->Play();
    m_MusicSwitchState = eMusicSwitchState::FADE_IN;
    m_fMusicFadeStartVolume = 0.0f;
    m_fMusicFadeEndVolume = rowVolume;
    // The timer is the finished fraction of the fade, 0 to 1, not seconds.
    m_fMusicFadeTimer = 0.0f;
    return;
  }
  m_fCurrentMusicFadeTime = fadeTime;
  other->SetClip(clip);
  other->SetLoop(loop);
  // The incoming source is loaded but not started. StepMusic plays it once the old track has faded
  // out, so a fade time of 2 seconds makes a switch of about 4.
  other->SetVolume(0.0f);
  m_MusicSwitchState = eMusicSwitchState::FADE_OUT_THEN_IN;
  m_fMusicFadeTimer = 0.0f;
  // Starting from the volume of the moment, not the row's, avoids a jump when this interrupts
  // another fade.
  m_fMusicFadeStartVolume = current->volume();
  m_fMusicFadeEndVolume = rowVolume;
  // Names the requested track from now on, although the old one is still heard.
  m_CurrentMusic = music;
}

// The queue is left alone, so a waiting entry can start once the source is silent and no fade is
// running.
void cAudioManager::StopMusic() {
  m_fCurrentMusicFadeTime = m_MusicFadeTime;
  engine::AudioSource* current = MusicSource(m_CurrentMusicSource);
  if (!current) return;
  if (m_MusicShouldFadeInOut && m_fCurrentMusicFadeTime > 0.0f) {
    m_fMusicFadeTimer = 0.0f;
    m_fMusicFadeStartVolume = current->volume();
    m_MusicSwitchState = eMusicSwitchState::FADE_OUT;
  } else {
    current->Stop();
  }
}

// Uses the caller's time in place of the manager's fade settings; zero or less stops at once.
// Without clearQueue the next queued track follows.
void cAudioManager::StopMusic(float fFadeOutTime, bool clearQueue) {
  m_fCurrentMusicFadeTime = fFadeOutTime;
  if (engine::AudioSource* current = MusicSource(m_CurrentMusicSource)) {
    if (fFadeOutTime > 0.0f) {
      m_fMusicFadeTimer = 0.0f;
      m_fMusicFadeStartVolume = current->volume();
      m_MusicSwitchState = eMusicSwitchState::FADE_OUT;
    } else {
      current->Stop();
    }
  }
  if (clearQueue) m_MusicQueue.clear();
}

void cAudioManager::QueueMusic(eMusic music, float fFadeTime, std::optional<float> fFadeAfter) {
  // This overload and the next differ only in the fourth value: false here, the caller's bFade
  // there.
  m_BatchQueue = sQueue{music, true, fFadeTime, false, fFadeAfter};
  m_MusicQueue.push_back(m_BatchQueue);
}

void cAudioManager::QueueMusic(eMusic music, bool bFade, float fFadeTime, std::optional<float> fFadeAfter) {
  m_BatchQueue = sQueue{music, true, fFadeTime, bFade, fFadeAfter};
  m_MusicQueue.push_back(m_BatchQueue);
}

void cAudioManager::ToggleMusicGlobal(bool bEnabled) {
  if (bEnabled != m_bMusicEnabled) {
    // Must be set before PlayMusic below, which starts a source only while this flag is true.
    m_bMusicEnabled = bEnabled;
    if (bEnabled) {
      PlayMusic(m_CurrentMusic);
    } else {
      for (int i = 0; i < 2; ++i)
        if (engine::AudioSource* source = MusicSource(i); source && source->clip()) source->Stop();
    }
  }
  m_bMusicEnabled = bEnabled;
}

void cAudioManager::StepMusic(float dt) {
  engine::AudioSource* current = MusicSource(m_CurrentMusicSource);
  // With music off a fade freezes where it is, and the queue waits with it, as it needs the DONE
  // state.
  if (!m_bMusicEnabled || m_MusicSwitchState == eMusicSwitchState::DONE || !current) return;
  const float fade = m_fCurrentMusicFadeTime;
  // Each step adds its share of the fade time: with 2 seconds and a step of 0.5 the timer goes
  // 0.25, 0.5, 0.75, 1. A fade time of zero finishes in one step.
  m_fMusicFadeTimer = fade > 0.0f ? std::min(1.0f, m_fMusicFadeTimer + dt / fade) : 1.0f;
  const float t = m_fMusicFadeTimer;
  switch (m_MusicSwitchState) {
    case eMusicSwitchState::FADE_OUT_THEN_IN:
      current->SetVolume(Lerp(m_fMusicFadeStartVolume, 0.0f, t));
      if (t >= 1.0f) {
        current->Stop();
        m_MusicSwitchState = eMusicSwitchState::FADE_IN;
        // The sources change roles only after the old one has stopped. The timer and start volume
        // are then reset for the fade-in, while the end volume still holds what PlayMusicFaded
        // stored.
        m_CurrentMusicSource = 1 - m_CurrentMusicSource;
        m_fMusicFadeTimer = 0.0f;
        m_fMusicFadeStartVolume = 0.0f;
        if (engine::AudioSource* next = MusicSource(m_CurrentMusicSource); next && m_bMusicEnabled) next->Play();
      }
      break;
    case eMusicSwitchState::FADE_IN:
      current->SetVolume(Lerp(m_fMusicFadeStartVolume, m_fMusicFadeEndVolume, t));
      if (t >= 1.0f) m_MusicSwitchState = eMusicSwitchState::DONE;
      break;
    case eMusicSwitchState::FADE_OUT:
      current->SetVolume(Lerp(m_fMusicFadeStartVolume, 0.0f, t));
      if (t >= 1.0f) {
        current->Stop();
        m_MusicSwitchState = eMusicSwitchState::DONE;
      }
      break;
    case eMusicSwitchState::DONE: break;
  }
}

// Starts at most one entry per call, and none while a fade runs. The front entry goes when the
// current source is silent, or when its playing position has passed m_fFadeAfter: with 30, at the
// first step beyond 30.
void cAudioManager::StepMusicQueue() {
  if (m_MusicQueue.empty() || m_MusicSwitchState != eMusicSwitchState::DONE) return;
  const engine::AudioSource* current = MusicSource(m_CurrentMusicSource);
  // Copied, because the erase below destroys the entry in the queue.
  const sQueue next = m_MusicQueue.front();
  const bool free = !current || !current->isPlaying();
  const bool due = current && next.m_fFadeAfter && *next.m_fFadeAfter < current->time();
  if (!free && !due) return;
  m_MusicQueue.erase(m_MusicQueue.begin());
  if (next.m_bOverrideFade)
    PlayMusic(next.m_Music, next.m_fFadeTime);
  else
    PlayMusic(next.m_Music);
}

// ---- ambience ---------------------------------------------------------------

void cAudioManager::ChangeAmbient(eAmbient newAmbient, float fFadeTime, eAmbientTransitionType transitionType) {
  engine::Trace::Write("ambience", {{"ambient", static_cast<int>(newAmbient)}, {"fadeTime", fFadeTime}});
  if (newAmbient == eAmbient::NOT_SET) {
    // Resetting the index cannot strand a clip on the other source: the FADE_OUT step looks at
    // both.
    m_nActiveAmbient = 0;
    m_CurrentAmbient.reset();
    m_AmbientSwitchState = eAmbientSwitchState::FADE_OUT;
    m_fAmbientFadeTimer = 0.0f;
    m_fCurrentAmbientFadeTime = fFadeTime;
    m_fAmbientStartVolume = 0.0f;
    return;
  }
  // The row is stored as soon as a change is asked for, so this also ignores repeats while the
  // clip is still loading.
  if (m_CurrentAmbient && m_CurrentAmbient->ambient == newAmbient) return;
  const auto row = m_AmbientClipInfo.find(newAmbient);
  if (row == m_AmbientClipInfo.end()) {
    engine::Log::Error("[AudioManager] (ChangeAmbient) Ambience {0} has no row", static_cast<int>(newAmbient));
    return;
  }
  if (m_CurrentAmbient) {
    if (transitionType == eAmbientTransitionType::CROSS_FADE) {
      m_AmbientSwitchState = eAmbientSwitchState::CROSS_FADE;
    } else {
      m_AmbientSwitchState = eAmbientSwitchState::FADE_OUT;
      m_fAmbientFadeTimer = 0.0f;
      m_fCurrentAmbientFadeTime = fFadeTime;
      // Must be read before m_CurrentAmbient is replaced below; afterwards the old row's volume is
      // known only here.
      m_fAmbientStartVolume = m_CurrentAmbient->volume;
    }
  } else {
    m_AmbientSwitchState = eAmbientSwitchState::RELOAD;
  }
  // Loading runs alongside the fade-out, and StepAmbient polls the request when it needs the clip.
  m_AmbientRequest = engine::AudioClipRequest::Start(row->second.filePath);
  m_CurrentAmbient = row->second;
}

void cAudioManager::StopAmbient(float fFadeOutTime) {
  // With no current row the FADE_OUT step ends in DONE instead of going on to RELOAD.
  m_CurrentAmbient.reset();
  m_AmbientSwitchState = eAmbientSwitchState::FADE_OUT;
  m_fAmbientFadeTimer = 0.0f;
  m_fCurrentAmbientFadeTime = fFadeOutTime;
  const engine::AudioSource* active = AmbientSource(m_nActiveAmbient);
  const engine::AudioSource* other = AmbientSource(1 - m_nActiveAmbient);
  // The same preference as in StepAmbient, so the start volume belongs to the source that will
  // fade.
  const engine::AudioSource* from = active && active->clip() ? active : other;
  m_fAmbientStartVolume = from ? from->volume() : 0.0f;
}

void cAudioManager::ReleaseAmbientSource(engine::AudioSource& source) {
  if (m_bSoundEnabled) source.Stop();
  // The data is unloaded while the source still holds the clip. The null clip afterwards tells
  // StepAmbient that this source is finished.
  if (source.clip()) source.clip()->UnloadAudioData();
  source.SetClip(nullptr);
}

void cAudioManager::StepAmbient(float dt) {
  if (m_AmbientSwitchState == eAmbientSwitchState::DONE) return;
  engine::AudioSource* a = AmbientSource(m_nActiveAmbient);
  engine::AudioSource* b = AmbientSource(1 - m_nActiveAmbient);
  if (!a || !b) return;
  const float fade = m_fCurrentAmbientFadeTime;
  // A cross-fade moves by a fixed rate and leaves the timer alone.
  if (m_AmbientSwitchState != eAmbientSwitchState::CROSS_FADE)
    m_fAmbientFadeTimer = fade > 0.0f ? std::min(1.0f, m_fAmbientFadeTimer + dt / fade) : 1.0f;
  const float t = m_fAmbientFadeTimer;
  const float rowVolume = m_CurrentAmbient ? m_CurrentAmbient->volume : 0.0f;
  switch (m_AmbientSwitchState) {
    case eAmbientSwitchState::FADE_OUT: {
      // Handles one source per step. If both hold a clip, the second is released on a following
      // step, as the timer stays at 1; only when neither has one does the state move on.
      engine::AudioSource* fading = a->clip() ? a : (b->clip() ? b : nullptr);
      if (fading) {
        fading->SetVolume(Lerp(m_fAmbientStartVolume, 0.0f, t));
        if (t >= 1.0f) ReleaseAmbientSource(*fading);
      } else {
        m_AmbientSwitchState = m_CurrentAmbient ? eAmbientSwitchState::RELOAD : eAmbientSwitchState::DONE;
      }
      break;
    }
    case eAmbientSwitchState::RELOAD:
      if (m_AmbientRequest && m_AmbientRequest->isDone()) {
        a->SetClip(m_AmbientRequest->asset());
        // From silence: the fade-in below brings it up.
        a->SetVolume(0.0f);
        if (m_bSoundEnabled) a->Play();
        m_AmbientRequest.reset();
        m_AmbientSwitchState = eAmbientSwitchState::FADE_IN;
        m_fAmbientFadeTimer = 0.0f;
        m_fAmbientStartVolume = 0.0f;
        // The fade-in takes the manager's music fade time; the caller's time covered the fade-out
        // only.
        m_fCurrentAmbientFadeTime = m_MusicFadeTime;
      }
      break;
    case eAmbientSwitchState::FADE_IN:
      a->SetVolume(Lerp(m_fAmbientStartVolume, rowVolume, t));
      if (t >= 1.0f) m_AmbientSwitchState = eAmbientSwitchState::DONE;
      break;
    case eAmbientSwitchState::CROSS_FADE:
      if (m_AmbientRequest && m_AmbientRequest->isDone()) {
        b->SetClip(m_AmbientRequest->asset());
        if (m_bSoundEnabled) b->Play();
        m_AmbientRequest.reset();
      } else {
        // Half a unit of volume per second, whatever fade time was asked for: a source at 0.6 is
        // silent after 1.2 seconds.
        const float s = 0.5f * dt;
        if (a->clip()) {
          a->SetVolume(std::max(0.0f, a->volume() - s));
          if (a->volume() <= 0.0f) ReleaseAmbientSource(*a);
        }
        b->SetVolume(std::min(rowVolume, b->volume() + s));
        // The exact comparison relies on std::min above handing back rowVolume itself at the end
        // of the rise. The roles swap only after the old source has been released.
        if (b->volume() == rowVolume && !a->clip()) {
          m_nActiveAmbient = 1 - m_nActiveAmbient;
          m_AmbientSwitchState = eAmbientSwitchState::DONE;
        }
      }
      break;
    case eAmbientSwitchState::DONE: break;
  }
}
