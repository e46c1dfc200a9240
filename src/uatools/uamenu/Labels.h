/*
 * Holds the menu's Russian texts as character arrays fixed at compile time, which code such as
 * Popup::Show hands to MakeModel as a label. Being inline constants, they can be included in
 * several sources without clashing definitions, and a changed text reaches its users when they are
 * rebuilt.
 */
#pragma once

namespace brisklane::uatools::uamenu {

namespace Labels {

inline constexpr char TransparencySlider[] = "Прозрачность меню";
inline constexpr char DontShowAgain[] = "Больше не показывать";
inline constexpr char LocalPosition[] = "Локальная позиция";
inline constexpr char LocalRotation[] = "Локальный поворот";
inline constexpr char LocalScale[] = "Локальный масштаб";
inline constexpr char ColorScheme[] = "Цветовая схема";
inline constexpr char Preset[] = "Пресет";
inline constexpr char Target[] = "Целевой объект";
inline constexpr char Parameter[] = "Параметр";
inline constexpr char Color[] = "Цвет";
inline constexpr char UseTestUrl[] = "Использовать тестовый URL";
inline constexpr char AbTestGroup[] = "Группа AB тестов";
inline constexpr char ResetBinding[] = "Сбросить привязку";
inline constexpr char Reset[] = "Сбросить";
inline constexpr char RestartToApply[] = "Перезапустите приложение, чтобы изменения вступили в силу";

} // namespace Labels

} // namespace brisklane::uatools::uamenu
