import { describe, expect, it } from "vitest";
import { connectCurriculumStorage, createCurriculumContainer } from "../../../src/app/curriculum/documentsContainer";
import { createCurriculumReducer } from "../../../src/app/curriculum/documentsReducer";
import { CURRICULUM_KEY } from "../../../src/app/curriculum/documentsStorage";
import { document, NOW, sequentialIds } from "./documents";

function memoryStorage(entries: Record<string, string> = {}, refuse = false) {
  const items = new Map(Object.entries(entries));
  return {
    items,
    getItem: (key: string) => items.get(key) ?? null,
    setItem: (key: string, value: string) => {
      if (refuse) throw new DOMException("full", "QuotaExceededError");
      items.set(key, value);
    },
  };
}

const connected = (storage: ReturnType<typeof memoryStorage>) => {
  const container = createCurriculumContainer(createCurriculumReducer({ now: () => NOW, newId: sequentialIds() }));
  connectCurriculumStorage(container, storage);
  return container;
};

describe("the documents in local storage", () => {
  it("loads the stored list, writes { documents } after a change, and not on loading", () => {
    const stored = JSON.stringify({ documents: [document({ id: "a" })] });
    const storage = memoryStorage({ [CURRICULUM_KEY]: stored });
    const container = connected(storage);
    expect(container.getState()).toMatchObject({ hydrated: true, documents: [{ id: "a" }] });
    expect(storage.items.get(CURRICULUM_KEY)).toBe(stored);
    container.dispatch({ type: "renameDocument", payload: { id: "a", name: "新しい名前" } });
    expect(JSON.parse(storage.items.get(CURRICULUM_KEY)!)).toEqual({ documents: container.getState().documents });
    expect(container.getState().documents[0]!.name).toBe("新しい名前");
  });

  it.each([
    ["nothing stored", {}],
    ["text that is not JSON", { [CURRICULUM_KEY]: "{oops" }],
    ["JSON without documents", { [CURRICULUM_KEY]: "[1,2]" }],
  ])("starts with no documents from %s, and keeps the text until a change", (_case, entries) => {
    const storage = memoryStorage(entries);
    const container = connected(storage);
    expect(container.getState()).toEqual({ documents: [], hydrated: true });
    expect(Object.fromEntries(storage.items)).toEqual(entries);
  });

  it("keeps the documents in memory when storage refuses the write", () => {
    const container = connected(memoryStorage({}, true));
    container.dispatch({ type: "createDocument", payload: { id: "d", name: "x", schoolType: "juniorhigh", gradeColumns: [] } });
    expect(container.getState().documents.map((d) => d.id)).toEqual(["d"]);
  });
});
