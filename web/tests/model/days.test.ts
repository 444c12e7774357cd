import { describe, expect, it } from "vitest";
import { DAY_KEYS, DAY_LABELS, dayLabel, slotKey, slotLabel } from "../../src/model";

describe("days and slots", () => {
  it("lists the seven days in week order with their labels", () => {
    expect(DAY_KEYS.map((day) => `${day}:${DAY_LABELS[day]}`).join(" ")).toBe(
      "mon:月 tue:火 wed:水 thu:木 fri:金 sat:土 sun:日",
    );
  });

  it.each([
    [{ day: "mon", period: 1 }, "mon-1", "月 1限"],
    [{ day: "sun", period: 12 }, "sun-12", "日 12限"],
    [{ day: "holiday", period: 3 }, "holiday-3", "holiday 3限"],
  ])("%o has key %s and label %s", (slot, key, label) => {
    expect(slotKey(slot)).toBe(key);
    expect(slotLabel(slot)).toBe(label);
  });

  it("does not take inherited object members for day labels", () => {
    expect(dayLabel("toString")).toBe("toString");
  });
});
