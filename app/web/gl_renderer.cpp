/*
 * Draws Dear ImGui's draw lists with WebGL 2, keeping as much GL state as it can between frames.
 * Setup compiles and links one program, creates one vertex array with a vertex and an index
 * buffer, and sets the blend, texture unit and layout state once. A frame then clears, updates the
 * projection if the display rectangle moved, uploads the lists' geometry and issues one draw per
 * visible command. Setup must succeed before the first frame, and both need the GL context
 * current. Because frames rely on state left by earlier ones, the vertex layout and the scissor
 * switch are put back at the end of a drawn frame.
 */
#include "web/gl_renderer.h"

#include <GLES3/gl3.h>  // WebGL 2

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace pfweb {

namespace {

// Dear ImGui's own GLSL ES 3.0 shaders: the same pixels as the window's renderer.
const char* const kVertexShader =
    "#version 300 es\n"
    "precision highp float;\n"
    "layout (location = 0) in vec2 Position;\n"
    "layout (location = 1) in vec2 UV;\n"
    "layout (location = 2) in vec4 Color;\n"
    "uniform mat4 ProjMtx;\n"
    "out vec2 Frag_UV;\n"
    "out vec4 Frag_Color;\n"
    "void main() {\n"
    "  Frag_UV = UV;\n"
    "  Frag_Color = Color;\n"
    "  gl_Position = ProjMtx * vec4(Position.xy, 0, 1);\n"
    "}\n";
const char* const kFragmentShader =
    "#version 300 es\n"
    "precision mediump float;\n"
    "uniform sampler2D Texture;\n"
    "in vec2 Frag_UV;\n"
    "in vec4 Frag_Color;\n"
    "layout (location = 0) out vec4 Out_Color;\n"
    "void main() {\n"
    "  Out_Color = Frag_Color * texture(Texture, Frag_UV.st);\n"
    "}\n";

// Compiling reads the status back, once, at start: the only reads this renderer makes.
GLuint compile(GLenum kind, const char* source, std::string& error) {
  const GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    // The driver's log is cut to the 512-byte buffer. The returned 0 is never a valid shader name,
    // so the caller can test it as failure.
    error = std::string("the interface's shader does not compile: ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GlRenderer::~GlRenderer() {
  if (ebo_) glDeleteBuffers(1, &ebo_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (program_) glDeleteProgram(program_);
}

bool GlRenderer::init(std::string& error) {
  const GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader, error);
  // The fragment shader is tried only after the vertex one compiled, so `error` keeps the message
  // of the first failure.
  const GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, kFragmentShader, error) : 0;
  if (!fs) {
    if (vs) glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // GL only marks attached shaders for deletion; they live on until the program goes, so nothing
  // else has to track them.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = "the interface's shaders do not link";
    // The failed program stays in program_, and the destructor deletes it.
    return false;
  }
  projection_ = glGetUniformLocation(program_, "ProjMtx");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  // Must follow the creation of the program, vertex array and buffers, since it binds them and
  // leaves them bound.
  setFixedState();
  ImGuiIO& io = ImGui::GetIO();
  io.BackendRendererName = "pixelforge_webgl2";
  return true;
}

void GlRenderer::setFixedState() {
  // What the library's renderer sets before every frame, set once: nothing else in the page
  // changes it (the pictures' uploads only bind their textures).
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // Alpha has its own factors so that an opaque target stays opaque: a source alpha of 0.5 over 1
  // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glUseProgram(program_);
  // Uniforms go to the program in use, so this has to come after glUseProgram.
  glUniform1i(glGetUniformLocation(program_, "Texture"), 0);
  glActiveTexture(GL_TEXTURE0);
  // The vertex array remembers the layout and the index buffer.
  glBindVertexArray(vao_);
  // The attribute pointers capture the buffer bound here, so it must be bound before
  // pointAttributes runs.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  pointAttributes(0);
}

// Aims the three attributes at the vertex that starts `first` bytes into the bound vertex buffer.
// Each list's indices count from its own first vertex, so moving this base lets them be used
// unchanged.
void GlRenderer::pointAttributes(std::size_t first) {
  const auto at = [first](std::size_t offset) {
    return reinterpret_cast<const void*>(first + offset);
  };
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                        at(offsetof(ImDrawVert, pos)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), at(offsetof(ImDrawVert, uv)));
  // Normalized: a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                        at(offsetof(ImDrawVert, col)));
}

void GlRenderer::render(const ImDrawData* data, int fbWidth, int fbHeight, const float clear[4]) {
  glViewport(0, 0, fbWidth, fbHeight);
  glClearColor(clear[0], clear[1], clear[2], clear[3]);
  glClear(GL_COLOR_BUFFER_BIT);  // the scissor is off between frames: the whole buffer
  // Returning after the clear means an empty frame still shows the clear colour.
  if (!data || fbWidth <= 0 || fbHeight <= 0 || data->TotalVtxCount == 0) return;

  const float L = data->DisplayPos.x, R = data->DisplayPos.x + data->DisplaySize.x;
  const float T = data->DisplayPos.y, B = data->DisplayPos.y + data->DisplaySize.y;
  // The uniform keeps its value in the program, so it is sent only on a change. For an 800 by 600
  // display at the origin, x 0 to 800 maps to -1 to 1, and y 0 to 600 maps to 1 down to -1.
  if (L != projected_[0] || R != projected_[1] || T != projected_[2] || B != projected_[3]) {
    const float ortho[16] = {
        2.0f / (R - L),    0, 0, 0, 0, 2.0f / (T - B), 0, 0, 0, 0, -1, 0, (R + L) / (L - R),
        (T + B) / (B - T), 0, 1};
    glUniformMatrix4fv(projection_, 1, GL_FALSE, ortho);
    projected_[0] = L, projected_[1] = R, projected_[2] = T, projected_[3] = B;
  }

  // All lists in one upload of each buffer, their indices as ImGui made them (two bytes each);
  // a list's vertices are found by pointing the layout at them.
  const auto vtxBytes = static_cast<GLsizeiptr>(data->TotalVtxCount * sizeof(ImDrawVert));
  const auto idxBytes = static_cast<GLsizeiptr>(data->TotalIdxCount * sizeof(ImDrawIdx));
  // A single list is already contiguous, so one call both sizes and fills each buffer.
  if (data->CmdListsCount == 1) {
    const ImDrawList* list = data->CmdLists[0];
    glBufferData(GL_ARRAY_BUFFER, vtxBytes, list->VtxBuffer.Data, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, idxBytes, list->IdxBuffer.Data, GL_STREAM_DRAW);
  } else {
    // A null source allocates fresh storage for the totals, which the loop then fills list by list
    // in the order the draw loop walks them.
    glBufferData(GL_ARRAY_BUFFER, vtxBytes, nullptr, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, idxBytes, nullptr, GL_STREAM_DRAW);
    GLintptr vtxAt = 0, idxAt = 0;
    for (int n = 0; n < data->CmdListsCount; ++n) {
      const ImDrawList* list = data->CmdLists[n];
      const auto v = static_cast<GLsizeiptr>(list->VtxBuffer.Size * sizeof(ImDrawVert));
      const auto i = static_cast<GLsizeiptr>(list->IdxBuffer.Size * sizeof(ImDrawIdx));
      glBufferSubData(GL_ARRAY_BUFFER, vtxAt, v, list->VtxBuffer.Data);
      glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, idxAt, i, list->IdxBuffer.Data);
      vtxAt += v, idxAt += i;
    }
  }

  glEnable(GL_SCISSOR_TEST);
  const ImVec2 off = data->DisplayPos, scale = data->FramebufferScale;
  const GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  ImTextureID bound = nullptr;
  // Needed beside `bound` because a first command with a null texture id would otherwise look
  // already bound.
  bool anyBound = false;
  // Box widths and heights are never negative, so the first box always differs and is sent.
  int scissor[4] = {-1, -1, -1, -1};
  std::size_t firstVtx = 0, firstIdx = 0;  // the list's place in the uploads
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList* list = data->CmdLists[n];
    if (n > 0) pointAttributes(firstVtx * sizeof(ImDrawVert));
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback) {
        // Nobody adds callbacks to our lists; the state to reset is fixed anyway.
        if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
        continue;
      }
      const float x0 = (cmd.ClipRect.x - off.x) * scale.x, y0 = (cmd.ClipRect.y - off.y) * scale.y;
      const float x1 = (cmd.ClipRect.z - off.x) * scale.x, y1 = (cmd.ClipRect.w - off.y) * scale.y;
      // An empty clip shows nothing, and a negative width or height would be a GL error.
      if (x1 <= x0 || y1 <= y0) continue;
      // GL measures the scissor from the bottom edge, ImGui from the top: a clip from y 40 to 100
      // in a 600-pixel-high buffer becomes bottom 500, height 60.
      const int box[4] = {static_cast<int>(x0), static_cast<int>(static_cast<float>(fbHeight) - y1),
                          static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
      if (!std::equal(box, box + 4, scissor)) {
        glScissor(box[0], box[1], box[2], box[3]);
        std::copy(box, box + 4, scissor);
      }
      const ImTextureID tex = cmd.GetTexID();
      // Pictures uploaded since the last frame bound their own textures: bind afresh once.
      if (!anyBound || tex != bound) {
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::intptr_t>(tex)));
        bound = tex, anyBound = true;
      }
      // The last argument is a byte offset into the index buffer: with firstIdx 300, IdxOffset 60
      // and two-byte indices it is 720.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), indexType,
                     reinterpret_cast<const void*>((firstIdx + cmd.IdxOffset) * sizeof(ImDrawIdx)));
    }
    firstVtx += static_cast<std::size_t>(list->VtxBuffer.Size);
    firstIdx += static_cast<std::size_t>(list->IdxBuffer.Size);
  }
  // The next frame does not point the layout for its first list, so it must find it at the
  // buffer's start.
  if (data->CmdListsCount > 1) pointAttributes(0);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace pfweb
