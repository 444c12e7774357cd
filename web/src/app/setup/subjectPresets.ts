// The subjects of the national curriculum most schools teach, by subject area, with the
// short names shown in timetable cells. The curriculum screen offers them as buttons;
// starting from a curriculum table names subjects by them too.

import type { Subject } from "../../model";

export interface PresetSubject {
  readonly name: string;
  readonly shortName: string;
}

export interface PresetCategory {
  readonly category: string;
  readonly subjects: readonly PresetSubject[];
}

/** "name" or "name (short)"; a short name equal to the name is not repeated. */
function presets(category: string, entries: readonly string[]): PresetCategory {
  return {
    category,
    subjects: entries.map((entry) => {
      const match = /^(.*) \((.*)\)$/.exec(entry);
      return match ? { name: match[1]!, shortName: match[2]! } : { name: entry, shortName: entry };
    }),
  };
}

export const SUBJECT_PRESETS: readonly PresetCategory[] = [
  presets("国語", ["現代の国語 (現代語)", "言語文化", "論理国語", "文学国語", "国語表現", "古典探究"]),
  presets("数学", ["数学I (数I)", "数学II (数II)", "数学III (数III)", "数学A (数A)", "数学B (数B)", "数学C (数C)"]),
  presets("地理歴史", ["地理総合", "地理探究", "歴史総合", "日本史探究 (日本史探)", "世界史探究 (世界史探)"]),
  presets("公民", ["公共", "倫理", "政治・経済 (政経)"]),
  presets("理科", [
    "科学と人間生活 (科学人間)",
    "物理基礎",
    "物理",
    "化学基礎",
    "化学",
    "生物基礎",
    "生物",
    "地学基礎",
    "地学",
  ]),
  presets("保健体育", ["体育", "保健"]),
  presets("芸術", ["音楽I", "音楽II", "美術I", "美術II", "書道I", "書道II"]),
  presets("外国語", [
    "英語コミュニケーションI (英語コムI)",
    "英語コミュニケーションII (英語コムII)",
    "英語コミュニケーションIII (英語コムIII)",
    "論理・表現I (論表I)",
    "論理・表現II (論表II)",
    "論理・表現III (論表III)",
  ]),
  presets("家庭", ["家庭基礎", "家庭総合"]),
  presets("情報", ["情報I", "情報II"]),
  presets("総合探究", ["総合的な探究の時間 (総合探究)"]),
];

/** The first four characters of a name: the short name when none is given. */
export function leadingShortName(name: string): string {
  return Array.from(name).slice(0, 4).join("");
}

/** The preset's short name of a subject with exactly this name, else its first four characters. */
export function presetShortName(name: string): string {
  const trimmed = name.trim();
  for (const category of SUBJECT_PRESETS) {
    const preset = category.subjects.find((subject) => subject.name === trimmed);
    if (preset) return preset.shortName;
  }
  return leadingShortName(trimmed);
}

/** The preset subjects of a category whose names no subject uses yet. */
export function presetsNotAdded(category: PresetCategory, subjects: readonly Subject[]): PresetSubject[] {
  const used = new Set(subjects.map((subject) => subject.name));
  return category.subjects.filter((preset) => !used.has(preset.name));
}
