/// <reference types="vitest/config" />
import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";

export default defineConfig({
  // Relative asset paths: the built files work from any folder or custom scheme.
  base: "./",
  plugins: [react()],
  worker: { format: "es" },
  build: { outDir: "dist", emptyOutDir: true },
  test: {
    include: ["tests/**/*.test.{ts,tsx}"],
    environment: "node",
    // A limit that stands for a hang: on a busy two-core machine a component test's first
    // render alone can pass the default 5 s.
    testTimeout: 30_000,
  },
});
